// Showing an evaluation error to the user.
#include "expr/ui/show_eval_error.h"

#include "expr/eval_error.h"
#include "platform/message_box.h"

void show_eval_error(window_handle owner) {
    const char* text = eval_error_text(EvalError);
    if (!text) return;
    message_box(owner, text, "Error while evaluating f(x,y)", box_ok | box_icon_exclamation);
}
