// Registration of all resources, once per run.
#include "resources/register_resources.h"

#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

namespace {

// Passes the program's resource tables to the windowing layer, once per run. Dialogs are
// registered by walking this list, so a new template must be added here as well as declared in
// resource_tables.h.
const dialog_template* const templates[] = {
    &define_function_template,
    &evaluate_template,
    &about_template,
    &scale_template,
    &function_select_template,
    &differential_equation_template,
    &tolerance_template,
    &interpolation_template,
    &interpolation_result_template,
    &point_count_template,
    &point_template,
    &approximation_template,
    &approximation_result_template,
    &integration_template,
    &paste_points_template,
};

} // namespace

const std::span<const dialog_template* const> dialog_templates = templates;

void register_resources() {
    static bool registered = false;
    if (registered) return;
    // Set before the work starts, so a call arriving while registration is under way returns at
    // once instead of registering everything twice.
    registered = true;
    register_menu(main_menu_id, main_menu);
    register_accelerators(accelerator_table_id, accelerator_table);
    for (const dialog_template* t : dialog_templates) register_dialog(*t);
    register_pictures();
    register_help_book(program_help_book);
    register_help_book(using_help_book);
}
