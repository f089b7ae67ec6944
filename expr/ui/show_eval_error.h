// The message box for the code the last evaluation left in EvalError.
#pragma once

#include "platform/handles.h"

// Shows the text of EvalError under the caption "Error while evaluating f(x,y)", owned by
// owner, and waits for the user. Shows nothing for a code without a text (0 among them).
void show_eval_error(window_handle owner);
