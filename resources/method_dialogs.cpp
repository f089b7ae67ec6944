// Registration of the methods' dialog templates.
#include "resources/method_dialogs.h"

// Walks nine pointers to the method templates and passes each template to register_dialog; with no
// guard, a second call registers them again.
void register_method_dialogs() {
    for (const dialog_template* t :
         {&differential_equation_template, &tolerance_template, &interpolation_template,
          &interpolation_result_template, &point_count_template, &point_template,
          &approximation_template, &approximation_result_template, &integration_template})
        register_dialog(*t);
}
