// The evaluator's shared values kept and put back, for a computation that evaluates on the side
// (an estimate, a comparison) and must leave the state of the run it accompanies as it was.
#pragma once

#include "expr/evaluator.h"

#include <cstdint>

class EvaluatorSnapshot {
public:
    EvaluatorSnapshot() = default;
    EvaluatorSnapshot(const EvaluatorSnapshot&) = delete;
    EvaluatorSnapshot& operator=(const EvaluatorSnapshot&) = delete;
    ~EvaluatorSnapshot() {
        eval_x = x_;
        eval_y = y_;
        eval_result = result_;
        EvalError = error_;
    }

private:
    double x_ = eval_x;
    double y_ = eval_y;
    double result_ = eval_result;
    std::int16_t error_ = EvalError;
};
