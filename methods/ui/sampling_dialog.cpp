// The sampling dialog: its invalid-value messages that name n, its checks, and the sampling.
#include "methods/ui/sampling_dialog.h"

#include "expr/function_store.h"
#include "expr/ui/show_eval_error.h"
#include "methods/entry_session.h"
#include "methods/function_sampling.h"
#include "methods/method_bounds.h"
#include "methods/ui/interpolation_result.h"
#include "resources/resource_ids.h"
#include "ui/dialog_procedure.h"
#include "ui/dialog_support.h"
#include "ui/dialog_toolkit.h"

namespace {

// Samples the current function at evenly numbered points and interpolates through them. An
// accepted OK reads n and the bounds, checks n, stores the bounds in xo and xn, and then closes
// the dialog before sampling.
constexpr BoundMessages invalid_field_messages =
    bound_messages("Invalid n value", "Invalid n and xn values", "Invalid n and xo values");

// Closes the dialog, samples the current function at n + 1 points and interpolates them.
void sample_and_interpolate(window_handle dialog, int n) {
    end_dialog(dialog, 0);
    // Must precede the sampling, so that the entry starts from the points the function had before
    // it.
    begin_point_entry(current_function);
    SampleOutcome samples = sample_function_points(current_function, n, xo, xn);
    // Two failures are told apart: a message of its own is shown as it is, while unsampled without
    // one means an evaluation error.
    if (samples.message != nullptr) {
        show_method_message(active_window(), *samples.message);
        return;
    }
    if (!samples.sampled) {
        show_eval_error(active_window());
        return;
    }
    interpolate_and_show(samples.y0);
}

void accept(window_handle dialog) {
    BoundFields fields;
    if (!read_bound_fields(dialog, n_field, invalid_field_messages, fields)) return;
    const double n = fields.first.value;
    // The limits allow 2 to 11 points. A fraction within them is cut off below: 2.7 becomes n = 2,
    // three points, while 10.5 is refused here.
    if (n < 1 || n > 10) {
        show_method_message(dialog, sample_count_message());
        return;
    }
    // Stored only after n has passed, so a refused n leaves the earlier bounds in place.
    xo = fields.from.value;
    xn = fields.to.value;
    sample_and_interpolate(dialog, static_cast<int>(n));
}

constexpr DialogCommand sampling_commands[] = {{id_ok, accept}, {id_cancel, close_dialog}};
constexpr DialogHandlers sampling_handlers = {.commands = sampling_commands,
                                              .claims_every_command = true};

} // namespace

std::int32_t PROCDLGINTERPOLACAO(window_handle dialog, std::uint32_t message, std::uint16_t word,
                                 std::int32_t) {
    return answer_dialog_message(sampling_handlers, dialog, message, word);
}
