// The program's resources as tables: what register_resources() hands to the windowing layer.
// Each table lives in a file of its own; tests reach the templates here to break one on purpose.
#pragma once

#include "platform/accelerators.h"
#include "platform/dialog.h"
#include "platform/help.h"
#include "platform/menu.h"

#include <span>

// Menu 200, the main window's menu bar.
extern const std::span<const menu_entry> main_menu;
// Accelerator table 150.
extern const std::span<const accelerator> accelerator_table;

// The frame of every dialog: caption, system menu, fixed size.
inline constexpr unsigned framed_dialog = dialog_caption | dialog_system_menu | dialog_modal_frame;

// Dialog templates 301, 302, 303, 304 and 314.
extern const dialog_template define_function_template;
extern const dialog_template evaluate_template;
extern const dialog_template about_template;
extern const dialog_template scale_template;
extern const dialog_template function_select_template;

// Dialog templates 305 to 313, of the numerical methods.
extern const dialog_template differential_equation_template;
extern const dialog_template tolerance_template;
extern const dialog_template interpolation_template;
extern const dialog_template interpolation_result_template;
extern const dialog_template point_count_template;
extern const dialog_template point_template;
extern const dialog_template approximation_template;
extern const dialog_template approximation_result_template;
extern const dialog_template integration_template;
// Dialog template 315, the points pasted from a spreadsheet.
extern const dialog_template paste_points_template;

// Every dialog template, each once.
extern const std::span<const dialog_template* const> dialog_templates;

// The help books QUADVX.HLP and WINHELP.HLP, compiled from resources/help.
extern const help_book program_help_book;
extern const help_book using_help_book;

// Registers every icon and bitmap by its id.
void register_pictures();
