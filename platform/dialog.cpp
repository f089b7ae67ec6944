// Modal dialogs from templates: building the dialog, running its loop, and the calls on its
// controls.
#include "platform/dialog.h"

#include "base/fixed_text.h"
#include "platform/menu.h"
#include "platform/qt/controls.h"
#include "platform/qt/dialog_box.h"
#include "platform/qt/observer.h"
#include "platform/qt/state.h"
#include "platform/qt/window_hints.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <set>
#include <unordered_map>

using namespace platform_qt;

namespace {

// Holds pointers to the registered templates, not copies, and is built on first use so that
// registration can happen during static initialisation.
std::unordered_map<int, const dialog_template*>& templates() {
    static std::unordered_map<int, const dialog_template*> registered;
    return registered;
}

// The toolkit's grey dialog frame, and the darker grey of disabled texts on it: the desktop's
// own disabled grey is nearly the frame's and would hide them.
constexpr colour toolkit_grey = rgb(192, 192, 192);
constexpr colour toolkit_disabled_text = rgb(128, 128, 128);

// Runs before any window is made, so a refused template leaves nothing to undo. Negative ids are
// exempt from the duplicate check, since many unnamed controls may share -1.
bool buildable(const dialog_template& t) {
    if (t.width <= 0 || t.height <= 0) return false;
    std::set<int> ids;
    for (const dialog_control& c : t.controls) {
        if (!known_control_kind(c.kind) || c.width <= 0 || c.height <= 0) return false;
        if (c.id >= 0 && !ids.insert(c.id).second) return false;
    }
    return true;
}

bool is_toolkit_frame(const char* class_name) {
    return class_name &&
           QString::fromLatin1(class_name).compare("bordlg", Qt::CaseInsensitive) == 0;
}

Qt::WindowFlags dialog_flags(unsigned style) {
    // CustomizeWindowHint switches off Qt's default title bar hints, so the template's style bits
    // alone decide on caption, system menu and close box.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (style & dialog_caption) flags |= Qt::WindowTitleHint;
    if (style & dialog_system_menu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

// The dialog's place: its template position from the owner's top left corner (its menu bar's,
// if it has one).
QPoint dialog_position(const dialog_template& t, window_handle owner) {
    // Without an owner widget the origin stays at (0, 0), and the template position counts from
    // the screen's origin. With an owner at (100, 100), a template at (10, 20) lands at (120,
    // 140).
    QPoint origin;
    if (QWidget* widget = top_widget(owner)) origin = widget->mapToGlobal(QPoint(0, 0));
    return origin + QPoint(t.x, t.y) * pixels_per_dialog_unit;
}

// Only move and close make sense for a dialog of fixed size.
void trim_system_menu(menu_handle menu) {
    for (int command : {sys_restore, sys_size, sys_minimise, sys_maximise, sys_switch_to})
        delete_menu_item(menu, command, menu_by::command);
    // The last item is found by counting after the deletions above, so this step has to stay last.
    delete_menu_item(menu, menu_item_count(menu) - 1, menu_by::position);
}

// Makes a widget, a handle and a window record for each template entry. The group number rises at
// each radio button with the radio_group style, so the radio buttons that follow share it until
// the next such button; check_dialog_button relies on these numbers.
void add_controls(window_handle d, const dialog_template& t, dialog_box* box) {
    int group = 0;
    for (const dialog_control& c : t.controls) {
        QWidget* widget = build_control(c, box, d);
        if (c.kind == control_kind::radio_button && (c.style & radio_group)) ++group;
        widget->setProperty("radio_group", group);
        window_handle control{next_id()};
        window_record& cr = windows()[control.id];
        cr.kind = window_kind::control;
        cr.widget = widget;
        cr.dialog = d;
        // A control with a negative id still gets a window record, but get_dialog_item can't find
        // it.
        if (c.id >= 0) find_window(d)->controls[c.id] = control;
        if ((c.style & button_default) && qobject_cast<QAbstractButton*>(widget))
            box->set_default_button(control);
    }
    // The overlay covers the whole box and is raised after the controls exist, since a child added
    // later would be stacked above it.
    box->overlay()->setGeometry(box->rect());
    box->overlay()->raise();
}

// A dialog in the toolkit's grey face. It is a class of its own so that every such dialog
// takes the one palette that the application keeps for the class: the style keeps the pieces it
// draws under the palette's key, and a palette set on each dialog would be a new key each time,
// leaving a new set of pieces behind every dialog.
class toolkit_dialog_box : public dialog_box {
    Q_OBJECT
public:
    using dialog_box::dialog_box;
};

// Gives the class the toolkit's colours over the palette that a dialog has by nature, unless it
// has them already.
void use_toolkit_palette() {
    QPalette p = QApplication::palette("QDialog");
    p.setColor(QPalette::Window, qt_colour(toolkit_grey));
    p.setColor(QPalette::Button, qt_colour(toolkit_grey));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(QPalette::Disabled, role, qt_colour(toolkit_disabled_text));
    // The class's own palette, not one laid over another's: a dialog takes it as it is.
    p.setResolveMask(0);
    const char* name = toolkit_dialog_box::staticMetaObject.className();
    if (QApplication::palette(name) != p) QApplication::setPalette(p, name);
}

dialog_box* build_dialog(window_handle d, const dialog_template& t, window_handle owner,
                         dialog_procedure procedure) {
    window_record& r = windows()[d.id];
    r.kind = window_kind::dialog;
    r.procedure = procedure;
    r.owner = owner;
    r.template_id = t.id;
    r.style = (t.style & dialog_system_menu) ? unsigned(style_system_menu) : 0u;
    const bool toolkit = is_toolkit_frame(t.class_name);
    if (toolkit) use_toolkit_palette();
    auto* box = toolkit ? new toolkit_dialog_box(d, top_widget(owner))
                        : new dialog_box(d, top_widget(owner));
    r.widget = box;
    box->setWindowFlags(dialog_flags(t.style));
    set_frame_role(box, frame_role::dialog);
    box->setWindowTitle(from_program(t.caption));
    box->setFixedSize(t.width * pixels_per_dialog_unit, t.height * pixels_per_dialog_unit);
    QFont font = box->font();
    font.setPixelSize(12);
    box->setFont(font);
    box->move(dialog_position(t, owner));
    add_controls(d, t, box);
    r.system_menu = build_system_menu(d);
    trim_system_menu(r.system_menu);
    return box;
}

// Called after msg_init_dialog, so a control that the procedure has disabled by then is passed
// over.
void focus_first_control(dialog_box* box) {
    for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if ((child->focusPolicy() & Qt::TabFocus) && child->isEnabled()) {
            child->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

int run_loop(window_handle d, dialog_box* box, bool owned) {
    window_record* r = find_window(d);
    // The procedure may have called end_dialog while handling msg_init_dialog; the loop is then
    // skipped and the dialog never shows.
    if (!r || r->ended) return r ? r->result : 0;
    r->running = true;
    // A zero timer fires only once the event loop inside exec runs, so the observer hears of the
    // dialog after it has opened. With box as its context, the call is dropped if the box is
    // destroyed first.
    QTimer::singleShot(0, box, [d] {
        if (observer()) observer()->dialog_opened(d);
    });
    // With an owner, only the owner's windows are blocked; without one, the whole application is.
    box->setWindowModality(owned ? Qt::WindowModal : Qt::ApplicationModal);
    int result = box->exec();
    // Messages handled during the loop may have removed the record, so the earlier pointer must
    // not be used again.
    r = find_window(d);
    if (!r) return 0;
    r->running = false;
    return r->ended ? r->result : result;
}

// Refuses a text longer than its limit; the field then undoes the change that made it.
class length_limit : public QValidator {
public:
    length_limit(std::size_t limit, QObject* parent) : QValidator(parent), limit_(limit) {}
    State validate(QString& text, int&) const override {
        return std::size_t(text.size()) <= limit_ ? Acceptable : Invalid;
    }

private:
    std::size_t limit_;
};

// Shows the focus mark when the control receives the focus, once: the style draws it only in a
// window that the keyboard has moved through, and a dialog that is just shown counts as none.
class focus_mark_on_arrival : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn) return false;
        auto* control = static_cast<QWidget*>(watched);
        control->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        control->update();
        deleteLater();
        control->removeEventFilter(this);
        return false;
    }
};

// Gives null for an id the dialog lacks and for controls that aren't buttons, so callers need just
// one check.
QAbstractButton* button_of(window_handle dialog, int id) {
    window_record* r = find_window(get_dialog_item(dialog, id));
    return r ? qobject_cast<QAbstractButton*>(r->widget.data()) : nullptr;
}

} // namespace

void register_dialog(const dialog_template& dialog) {
    templates()[dialog.id] = &dialog;
}

int run_dialog(int template_id, window_handle owner, dialog_procedure procedure) {
    ensure_started();
    auto it = templates().find(template_id);
    if (it == templates().end() || !procedure || !buildable(*it->second)) return -1;
    owner = modal_owner(owner);
    window_handle d{next_id()};
    dialog_box* box = build_dialog(d, *it->second, owner, procedure);
    int result = 0;
    {
        modal_scope modal;
        if (send_message(d, msg_init_dialog, 0, 0)) focus_first_control(box);
        result = run_loop(d, box, bool(owner));
    }
    destroy_window(d);
    return result;
}

// The first call decides the result; later ones are ignored. The window isn't destroyed here, so
// the procedure can go on using its controls until it returns.
void end_dialog(window_handle dialog, int result) {
    window_record* r = find_window(dialog);
    if (!r || r->kind != window_kind::dialog || r->ended) return;
    r->ended = true;
    r->result = result;
    // Before the loop runs there is nothing to leave, and the ended flag is enough for run_loop.
    if (r->running) static_cast<dialog_box*>(r->widget.data())->done(result);
}

int dialog_template_id(window_handle dialog) {
    window_record* r = find_window(dialog);
    return r && r->kind == window_kind::dialog ? r->template_id : 0;
}

window_handle get_dialog_item(window_handle dialog, int id) {
    window_record* r = find_window(dialog);
    if (!r || r->kind != window_kind::dialog) return {};
    auto it = r->controls.find(id);
    return it == r->controls.end() ? window_handle{} : it->second;
}

std::size_t get_dialog_item_text(window_handle dialog, int id, char* buffer, std::size_t size) {
    return get_window_text(get_dialog_item(dialog, id), buffer, size);
}

bool set_dialog_item_text(window_handle dialog, int id, const char* text) {
    window_handle control = get_dialog_item(dialog, id);
    if (!control) return false;
    set_window_text(control, text);
    return true;
}

void limit_dialog_item_text(window_handle dialog, int id, std::size_t limit) {
    window_record* r = find_window(get_dialog_item(dialog, id));
    if (auto* field = r ? qobject_cast<QLineEdit*>(r->widget.data()) : nullptr)
        field->setValidator(new length_limit(limit, field));
}

void focus_dialog_item(window_handle dialog, int id) {
    window_record* r = find_window(get_dialog_item(dialog, id));
    QWidget* control = r ? r->widget.data() : nullptr;
    if (!control) return;
    control->installEventFilter(new focus_mark_on_arrival(control));
    control->setFocus(Qt::TabFocusReason);
}

void select_dialog_item_text(window_handle dialog, int id, std::size_t first, std::size_t count) {
    window_record* r = find_window(get_dialog_item(dialog, id));
    auto* field = r ? qobject_cast<QLineEdit*>(r->widget.data()) : nullptr;
    if (!field) return;
    // A focus that comes by the keyboard would select the whole text: this one is the program's.
    field->setFocus(Qt::OtherFocusReason);
    const int length = int(field->text().size());
    const int start = std::min(int(first), length);
    field->setSelection(start, std::min(int(count), length - start));
}

void check_dialog_button(window_handle dialog, int id, bool checked) {
    QAbstractButton* button = button_of(dialog, id);
    if (!button || !button->isCheckable()) return;
    button->setChecked(checked);
    // Clearing a button, or ticking a check box, leaves the other controls alone.
    if (!checked || button->property("control_kind").toInt() != int(control_kind::radio_button))
        return;
    // Ticking a radio button clears the others of its group.
    const int group = button->property("radio_group").toInt();
    // Group numbers start afresh in each dialog, so the search stays within this dialog's own
    // controls.
    for (const auto& [other_id, control] : find_window(dialog)->controls) {
        QAbstractButton* other = button_of(dialog, other_id);
        if (other && other != button &&
            other->property("control_kind").toInt() == int(control_kind::radio_button) &&
            other->property("radio_group").toInt() == group)
            other->setChecked(false);
    }
}

bool is_dialog_button_checked(window_handle dialog, int id) {
    QAbstractButton* button = button_of(dialog, id);
    return button && button->isChecked();
}

#include "dialog.moc"
