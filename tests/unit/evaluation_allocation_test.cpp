// Counts the heap allocations made during checks and evaluations (compiling a new text, running a
// kept program, a batch, and the re-parsing reference): there must be none. The global allocation
// functions of this test program are replaced by counting ones.
#include "expr/batch_evaluation.h"
#include "expr/evaluator.h"
#include "expr/function_store.h"
#include "expr/grammar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

namespace {
bool counting = false;
long allocations = 0;

void* counted_allocation(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) {
    return counted_allocation(size);
}
void* operator new[](std::size_t size) {
    return counted_allocation(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

std::string alternating_signs(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += i % 2 == 0 ? '+' : '-';
    return s + "x";
}

TEST(EvaluationAllocations, NoneDuringChecksAndEvaluations) {
    const std::string texts[] = {
        "2.5*1.3**x + sin(x)/cos(y) - ln(x*x+1) + sqr 2 + log10 - tan pi",
        "-(-(-(x)))**2",
        "1/0",
        "log(0)+1/0",
        "10**400",
        "(-8)**(1/3)",
        "2x",
        "sqrt(x)",
        alternating_signs(148),
        alternating_signs(149), // a full parse stack and one too many
        "1" + std::string(230, '0'),
        std::string(250, ' ') + "y",
    };
    for (const std::string& t : texts) { // text preparation may allocate; it is done here
        ASSERT_LT(t.size(), text_capacity);
    }
    counting = true;
    void* probe = ::operator new(8); // the counter itself must see an allocation
    ::operator delete(probe);
    const long probe_count = allocations;
    double xs[300], values[300];
    std::int16_t codes[300];
    for (int i = 0; i < 300; ++i) xs[i] = i * 0.25 - 10;
    for (int round = 0; round < 50; ++round) {
        for (const std::string& t : texts) {
            check_syntax(t.c_str());
            copy_text(function_slots[0], t.c_str());
            eval_x = round * 0.5;
            eval_y = 1;
            evaluate_function(0); // compiles the new text
            eval_x = -eval_x;
            evaluate_function(0); // runs the kept program
            evaluate_function_reference(0);
            evaluate_function_batch(0, {xs, nullptr, 1, 300}, values, codes);
            evaluate_function_batch(0, {xs, xs, 0, 300}, values, codes);
        }
    }
    counting = false;
    EXPECT_EQ(probe_count, 1);
    EXPECT_EQ(allocations - probe_count, 0);
}

} // namespace
