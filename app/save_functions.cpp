// Saving the definitions and telling the user when that did not happen.
#include "app/save_functions.h"

#include "expr/function_store.h"
#include "ui/program_messages.h"

void save_functions(window_handle main) {
    const SaveResult result = save_definitions();
    if (result.outcome == SaveOutcome::nothing_defined) show_not_defined_message(main);
    if (result.outcome == SaveOutcome::failed) show_program_message(main, result.reason);
}
