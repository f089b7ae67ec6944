// The Qt half of the test driver: native key, mouse and wheel events through QTest and Qt's
// event queue, Qt's own menus, clipboard and picture readers, and the main of the tests on Qt's
// offscreen platform.
#include "platform/core/test_driver.h"

#include "platform/core/records.h"
#include "platform/qt/frame_widget.h"
#include "platform/qt/qt_backend.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QFile>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindow>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace platform_core;

namespace platform_qt {

namespace {

// A frame's handle leads to the client widget inside it and another handle to its own widget, so
// the callers also work with dialogs and controls. The result may be null, which callers test.
QWidget* client_of(window_handle w) {
    if (frame_widget* frame = frame_of(w)) return frame->client();
    return widget_of(w);
}

// Clicks each key of a portable text such as "Ctrl+A, Del", here two clicks, the first with
// Control held. Only the first four keys of a longer text get through; type_routed parses key by
// key instead.
void send_keys(QWidget* target, const char* keys) {
    const QKeySequence sequence(QString::fromLatin1(keys), QKeySequence::PortableText);
    for (int i = 0; i < sequence.count(); ++i) {
        const QKeyCombination key = sequence[i];
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
    }
}

// Takes x and y in the target's own coordinates. The event goes straight to the target, past the
// window system: a child under the point is not looked up, and the handlers have run when this
// returns.
void send_mouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, int x, int y) {
    if (!target) return;
    const QPointF at(x, y);
    // Qt reports the buttons as they are after the event, so a press includes its own button and a
    // release no longer does. A move is sent with none.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// With submenus open this is the one opened last. A popup that is not a QMenu, such as a combo
// box's list, counts as none.
QMenu* open_popup() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Searches depth first and returns the first match. An item that opens a submenu is never a match
// itself, only what lies in it. Separators are passed over because their missing data would read
// as 0 and match command 0.
QAction* action_for(const QList<QAction*>& actions, int command) {
    for (QAction* action : actions) {
        if (QMenu* sub = action->menu()) {
            if (QAction* found = action_for(sub->actions(), command)) return found;
        } else if (!action->isSeparator() && action->data().toInt() == command) {
            return action;
        }
    }
    return nullptr;
}

// The image's pixels row by row as 0xRRGGBB; none for a null image.
clipboard_picture picture_of(const QImage& image) {
    clipboard_picture picture;
    if (image.isNull()) return picture;
    picture.width = image.width();
    picture.height = image.height();
    // Pixel (x, y) lands at index y * width + x. The mask drops the alpha byte, so 0xFF102030 is
    // stored as 0x102030.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            picture.pixels.push_back(image.pixel(x, y) & 0xFFFFFFu);
    return picture;
}

// The table's columns as laid out on the screen, and its cells that they cut short.
void measure_columns(QTableWidget* table, shown_text_table& shown) {
    // The calls go through the base class because QTableView redeclares sizeHintForColumn as
    // protected.
    const QAbstractItemView* view = table;
    // The grid line takes one pixel of the column: a cell that needs 50 pixels is cut in a column
    // of 50, since 50 + 1 > 50. tip_cut_cells decides by the same sum, and the two must agree for
    // cut_without_tip to mean anything.
    const int grid = table->showGrid() ? 1 : 0;
    shown.viewport_width = table->viewport()->width();
    for (int c = 0; c < table->columnCount(); ++c) {
        const int width = table->columnWidth(c);
        // Right edge, width, and the width that would show header and widest cell whole. A column
        // at 60 that is 40 wide has its right edge at 100; the position moves with horizontal
        // scrolling.
        shown.columns.push_back(
            {table->columnViewportPosition(c) + width, width,
             std::max(view->sizeHintForColumn(c), table->horizontalHeader()->sectionSizeHint(c))});
        for (int r = 0; r < table->rowCount(); ++r) {
            const QTableWidgetItem* cell = table->item(r, c);
            if (!cell ||
                view->sizeHintForIndex(table->model()->index(r, c)).width() + grid <= width)
                continue;
            const std::string text = to_program(cell->text()).toStdString();
            shown.cut.push_back(text);
            // An item without a tip returns empty text here, so a cut cell that was never given
            // one is listed too.
            if (cell->toolTip() != cell->text()) shown.cut_without_tip.push_back(text);
        }
    }
}

// The fill and stroke colours an element inherits from its groups.
struct svg_paint {
    // Kept as the attributes' text; note_element converts them only for the elements it records.
    QString fill, stroke, width;
};

// Text that QColor cannot read gives an invalid colour whose parts are all 0, so it comes out as
// black.
colour colour_of(const QString& name) {
    const QColor c(name);
    return rgb(c.red(), c.green(), c.blue());
}

// The first and last of a polyline's points ("x,y x,y ...") or a line's ends.
bool line_ends(const QXmlStreamReader& xml, svg_line& line) {
    const QXmlStreamAttributes a = xml.attributes();
    if (xml.name() == QLatin1String("line")) {
        // A missing attribute converts to 0, which is also SVG's default for a line's ends.
        line.x0 = a.value("x1").toDouble();
        line.y0 = a.value("y1").toDouble();
        line.x1 = a.value("x2").toDouble();
        line.y1 = a.value("y2").toDouble();
        return true;
    }
    // Points must be separated by blanks and their coordinates by a comma: "0,0 5,9 10,0" gives
    // the ends (0, 0) and (10, 0). A single point serves as both ends.
    const QStringList points =
        a.value("points").toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (points.isEmpty()) return false;
    const QStringList first = points.front().split(QLatin1Char(','));
    const QStringList last = points.back().split(QLatin1Char(','));
    if (first.size() != 2 || last.size() != 2) return false;
    // The stroke is only a placeholder here; note_element sets it after a true return.
    line = {first[0].toDouble(), first[1].toDouble(), last[0].toDouble(), last[1].toDouble(), 0};
    return true;
}

// A 1 x 1 rect element of the drawing with the fill it inherits, a line with its stroke, or
// the drawing's view box.
void note_element(const QXmlStreamReader& xml, const svg_paint& paint, svg_drawing& drawing) {
    const QXmlStreamAttributes a = xml.attributes();
    // The sizes are compared as text, so a rect written with "1.0" is not taken as a square.
    if (xml.name() == QLatin1String("rect") && a.value("width") == QLatin1String("1") &&
        a.value("height") == QLatin1String("1")) {
        drawing.squares.push_back(
            {a.value("x").toInt(), a.value("y").toInt(), colour_of(paint.fill)});
    } else if (xml.name() == QLatin1String("polyline") || xml.name() == QLatin1String("line")) {
        // Counted before the ends are read, so a polyline with unreadable points still adds to the
        // count but not to line_list.
        ++drawing.lines;
        svg_line line;
        if (line_ends(xml, line)) {
            line.stroke = colour_of(paint.stroke);
            drawing.line_list.push_back(line);
        }
    } else if (xml.name() == QLatin1String("path")) {
        svg_path path;
        // Picks out the numbers and ignores the command letters, then pairs them: "M10,20 L30,40"
        // gives (10, 20) and (30, 40). This suits only commands that take absolute coordinate
        // pairs. An odd number left at the end is dropped.
        static const QRegularExpression number(QStringLiteral("-?[0-9.]+(e-?[0-9]+)?"));
        QRegularExpressionMatchIterator it = number.globalMatch(a.value("d").toString());
        while (it.hasNext()) {
            const double x = it.next().captured().toDouble();
            if (!it.hasNext()) break;
            path.points.push_back({x, it.next().captured().toDouble()});
        }
        path.stroke = colour_of(paint.stroke);
        path.width = paint.width.toDouble();
        drawing.paths.push_back(std::move(path));
    } else if (xml.name() == QLatin1String("svg")) {
        // Only the last two of the four numbers are kept: "0 0 640 480" gives 640 by 480. Any
        // other count leaves the size unset.
        const QStringList box = a.value("viewBox").toString().split(QLatin1Char(' '));
        if (box.size() == 4) {
            drawing.width = box[2].toInt();
            drawing.height = box[3].toInt();
        }
    }
}

// An element's own colour where it gives one, else its group's.
QString inherited(QStringView own, const QString& group) {
    // A missing attribute arrives as empty text. The word none falls back to the group's value as
    // well, so it never reaches colour_of, which would read it as black.
    return own.isEmpty() || own == QLatin1String("none") ? group : own.toString();
}

// Looks a widget up from its handle on each call that takes one and keeps no pointers between
// calls. Mouse and wheel events are delivered before the call returns, but whatever their handlers
// post waits until process_events or run_for lets the queue run.
class qt_test_driver : public backend_test_driver {
public:
    void process_events() override {
        // Handling one event can post another, so a single pass may leave work behind. The count
        // is fixed: a longer chain, or one that waits for a timer, needs run_for.
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    void run_for(int ms, const std::function<bool()>& done) override {
        // The condition is tested first, so one that already holds returns without running any
        // events, and a time of 0 tests it just once. The caller isn't told which of the two ended
        // the wait and must check the condition again.
        QDeadlineTimer deadline(ms);
        while (!done() && !deadline.hasExpired()) QTest::qWait(5);
    }

    // Runs from the event loop, never inside this call. A nested loop runs it too, so a test can
    // queue an action before a call that blocks in a modal dialog or menu.
    void soon(std::function<void()> what) override { QTimer::singleShot(0, std::move(what)); }

    void make_active(window_handle frame) override {
        QWidget* widget = widget_of(frame);
        if (!widget) return;
        // This only asks the window system, which may answer late or not at all; the next call
        // sets Qt's own active window at once.
        widget->activateWindow();
        QApplication::setActiveWindow(widget);
    }

    void type_keys(window_handle window, const char* keys, key_target target) override {
        switch (target) {
        case key_target::dialog_focus: {
            QWidget* box = widget_of(window);
            // The application's focus counts only if it lies in this dialog; otherwise the dialog
            // itself gets the keys.
            QWidget* focus = QApplication::focusWidget();
            if (box) send_keys(focus && focus->window() == box ? focus : box, keys);
            break;
        }
        case key_target::client:
            if (QWidget* client = client_of(window)) send_keys(client, keys);
            break;
        case key_target::window_focus: {
            QWidget* client = client_of(window);
            // The window remembers its focus widget even while it is not active, so this works
            // without make_active.
            QWidget* focus = client ? client->window()->focusWidget() : nullptr;
            if (QWidget* to = focus ? focus : client) send_keys(to, keys);
            break;
        }
        case key_target::routed: type_routed(window, keys); break;
        }
    }

    void mouse(window_handle window, mouse_action action, int x, int y) override {
        QWidget* client = client_of(window);
        switch (action) {
        case mouse_action::move: send_mouse(client, QEvent::MouseMove, Qt::NoButton, x, y); break;
        case mouse_action::left_down:
            send_mouse(client, QEvent::MouseButtonPress, Qt::LeftButton, x, y);
            break;
        case mouse_action::left_up:
            send_mouse(client, QEvent::MouseButtonRelease, Qt::LeftButton, x, y);
            break;
        case mouse_action::right_click:
            // Qt makes a context menu event only from window system input, so the widget sees just
            // this press and release.
            send_mouse(client, QEvent::MouseButtonPress, Qt::RightButton, x, y);
            send_mouse(client, QEvent::MouseButtonRelease, Qt::RightButton, x, y);
            break;
        }
    }

    void wheel(window_handle window, int x, int y, int notches) override {
        QWidget* target = client_of(window);
        if (!target) return;
        const QPointF at(x, y);
        // Qt counts 120 units of angle to a wheel notch, so 2 notches send 240 and negative ones
        // turn the other way. The pixel delta stays empty, leaving the angle as the only measure.
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }

    void click_close_box(window_handle window) override {
        // This sends a close event, which the widget may refuse, so the window can still be open
        // afterwards.
        if (QWidget* widget = widget_of(window)) widget->close();
    }

    void hold_down(window_handle control, bool down) override {
        // Only the pressed state changes: setDown(true) emits neither pressed nor clicked.
        if (auto* button = qobject_cast<QAbstractButton*>(widget_of(control)))
            button->setDown(down);
    }

    void put_pointer(window_handle window, int x, int y) override {
        // Moves Qt's cursor itself, which the events sent by mouse() leave where it is.
        if (QWidget* client = client_of(window)) QCursor::setPos(client->mapToGlobal(QPoint(x, y)));
    }

    void resize_client(window_handle window, int width, int height) override {
        frame_widget* frame = frame_of(window);
        if (!frame) return;
        // The frame's height includes its bar: a client of 800 by 600 under a bar of 24 needs a
        // frame of 800 by 624.
        frame->resize(width, height + frame->bar_height());
    }

    bool choose_in_open_menu(int command) override {
        QMenu* popup = open_popup();
        QAction* action = popup ? action_for(popup->actions(), command) : nullptr;
        // Triggered before the popup closes, while the menu that holds the action is still open.
        // The popup is closed even if the command was not in it. A true result means that the
        // command was found; a disabled action ignores the trigger.
        if (action) action->trigger();
        if (popup) popup->close();
        return action != nullptr;
    }

    bool system_menu_open(bool close) override {
        QMenu* popup = open_popup();
        // The menu is known by its object name alone, so the code that builds it must set the same
        // one. The result tells whether it was open before any closing.
        const bool open = popup && popup->objectName() == QLatin1String("system_menu");
        if (open && close) popup->close();
        return open;
    }

    pixel_position open_menu_position() override {
        QMenu* popup = open_popup();
        // In screen coordinates. No open menu gives the same answer as one at (0, 0).
        return popup ? pixel_position{popup->pos().x(), popup->pos().y()} : pixel_position{0, 0};
    }

    bool choose_menu_bar_item(window_handle window, int command) override {
        QAction* action = nullptr;
        if (QWidget* widget = widget_of(window)) {
            // The search goes to any depth, so it also reaches the bar that sits in another bar's
            // corner. The first bar that has the command wins.
            for (QMenuBar* bar : widget->findChildren<QMenuBar*>()) {
                if (!action) action = action_for(bar->actions(), command);
            }
        }
        if (action) action->trigger();
        return action != nullptr;
    }

    bool menu_bar_tip(window_handle window, int command, std::string& tip) override {
        QWidget* widget = widget_of(window);
        if (!widget) return true;
        for (QMenuBar* bar : widget->findChildren<QMenuBar*>()) {
            QAction* action = action_for(bar->actions(), command);
            if (!action) continue;
            // A tip fades out after a while: the one shown before must not count for this item.
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->inherits("QTipLabel")) top->hide();
            // A help event at the item's centre stands for the pointer resting there, without the
            // usual delay. It is delivered at once, so the tip can be read right after; no visible
            // tip gives empty text.
            const QPoint at = bar->actionGeometry(action).center();
            QHelpEvent rest(QEvent::ToolTip, at, bar->mapToGlobal(at));
            QApplication::sendEvent(bar, &rest);
            tip = QToolTip::isVisible() ? QToolTip::text().toStdString() : "";
            return true;
        }
        return false;
    }

    menu_bar_choice chosen_in_menu_bar(window_handle window) override {
        menu_bar_choice choice;
        QWidget* client = client_of(window);
        if (!client) return choice;
        // The loop does not stop at a match: if two bars have an active item, the last one found
        // is reported.
        for (QMenuBar* bar : client->window()->findChildren<QMenuBar*>()) {
            QAction* action = bar->activeAction();
            if (!action) continue;
            // An item without text, such as one with only an icon, is named by its tool tip.
            choice.item = action->text().isEmpty() ? action->toolTip().toStdString()
                                                   : action->text().toStdString();
            choice.menu_open = action->menu() && action->menu()->isVisible();
            choice.has_keyboard = client->window()->focusWidget() == bar;
        }
        return choice;
    }

    // The bar's left part is the frame's own bar, the right-aligned part sits in its corner.
    shown_menu_bar menu_bar_of(window_handle window) override {
        shown_menu_bar shown;
        QWidget* frame = widget_of(window);
        // Direct children only, because the corner bar is a child of this one and must not be
        // taken for it.
        QMenuBar* left =
            frame ? frame->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        auto* right =
            left ? qobject_cast<QMenuBar*>(left->cornerWidget(Qt::TopRightCorner)) : nullptr;
        if (!left || !right) return shown;
        for (QAction* a : left->actions()) shown.left.push_back(a->text().toStdString());
        for (QAction* a : right->actions()) shown.right.push_back(a->text().toStdString());
        // The corner bar's x is relative to the left bar, as is the geometry below, so the two can
        // be compared to see whether the parts overlap. QRect::right is the last pixel inside: an
        // item at 100 that is 50 wide ends at 149.
        shown.right_part_left = right->x();
        if (!left->actions().isEmpty())
            shown.left_part_end = left->actionGeometry(left->actions().back()).right();
        return shown;
    }

    int native_menu_items(window_handle window) override {
        // Objects given to deleteLater remain children until this event reaches them, and actions
        // of a replaced menu would still be counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget* frame = widget_of(window);
        // Counts each QAction at any depth, including separators and the actions that stand for
        // submenus.
        return frame ? int(frame->findChildren<QAction*>().size()) : 0;
    }

    colour shown_pixel(window_handle window, int x, int y) override {
        QWidget* widget = widget_of(window);
        if (!widget) return 0;
        // The widget is painted into a picture with its children, so windows lying over it do not
        // matter. Positions count from the handle's own widget, not from its client. A point
        // outside gives 0, the same as black.
        const QImage shown = widget->grab().toImage();
        return x >= 0 && y >= 0 && x < shown.width() && y < shown.height()
                   ? shown.pixel(x, y) & 0xFFFFFFu
                   : 0;
    }

    std::uint32_t icon_pixel(window_handle window, int size, int x, int y) override {
        QWidget* widget = widget_of(window);
        if (!widget) return 0;
        // QIcon may return a smaller picture than asked for, so the point is checked against the
        // real image. Unlike shown_pixel, the result keeps its alpha byte.
        const QImage icon = widget->windowIcon().pixmap(size, size).toImage();
        return icon.valid(x, y) ? icon.pixel(x, y) : 0;
    }

    frame_hints frame_hints_of(window_handle window) override {
        frame_hints hints;
        QWidget* widget = widget_of(window);
        if (!widget) return hints;
        hints.dialog_type = widget->windowType() == Qt::Dialog;
        // The native window exists only once Qt has created it, so the handle is null for a widget
        // that was never shown.
        hints.kept_in_front = widget->windowHandle() && widget->windowHandle()->transientParent();
        return hints;
    }

    std::string help_viewer_text() override {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // A hidden top-level window is passed over, so a viewer that was closed but not
            // deleted does not count.
            if (auto* browser = top->findChild<QTextBrowser*>(); browser && top->isVisible())
                return to_program(browser->toPlainText()).toStdString();
        }
        return {};
    }

    shown_text_table text_table_of(window_handle window) override {
        shown_text_table shown;
        QWidget* client = client_of(window);
        auto* table =
            client ? client->findChild<QTableWidget*>(QStringLiteral("text_table")) : nullptr;
        if (!table) return shown;
        QStringList lines;
        QStringList header;
        // Relies on each column having a header item, which fill in the table's view ensures by
        // setting a label for each.
        for (int c = 0; c < table->columnCount(); ++c)
            header << table->horizontalHeaderItem(c)->text();
        lines << header.join(QLatin1Char('\t'));
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList row;
            // A row shorter than the header leaves cells without items; they read as empty so that
            // the later cells keep their columns.
            for (int c = 0; c < table->columnCount(); ++c)
                row << (table->item(r, c) ? table->item(r, c)->text() : QString());
            lines << row.join(QLatin1Char('\t'));
        }
        // The form that fill takes apart: tabs between cells and a newline after each line, the
        // header first. Fill drops the empty piece after the last newline.
        shown.cells = to_program(lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toStdString();
        if (auto* note = client->findChild<QLabel*>(QStringLiteral("text_table_note")))
            shown.note = to_program(note->text()).toStdString();
        shown.has_focus = table->hasFocus() || QApplication::focusWidget() == table;
        measure_columns(table, shown);
        return shown;
    }

    field_selection selection_of(window_handle control) override {
        auto* field = qobject_cast<QLineEdit*>(widget_of(control));
        if (!field) return {};
        // The dialog's own focus: the offscreen platform may leave no window active.
        const bool focused = field->window()->focusWidget() == field;
        // Without a selection selectionStart would be -1, so the cursor's place is given with
        // length 0. With "bc" selected in "abcd" the result is start 1, length 2.
        if (!field->hasSelectedText()) return {field->cursorPosition(), 0, focused};
        return {field->selectionStart(), int(field->selectedText().size()), focused};
    }

    clipboard_picture clipboard_image() override {
        return picture_of(QGuiApplication::clipboard()->image());
    }

    std::string clipboard_text() override {
        return to_program(QGuiApplication::clipboard()->text()).toStdString();
    }

    clipboard_picture read_picture_file(const char* path) override {
        // A file that QImage cannot read gives a null image, which picture_of turns into a picture
        // without pixels.
        return picture_of(QImage(QString::fromLocal8Bit(path)));
    }

    svg_drawing read_svg_file(const char* path) override {
        svg_drawing drawing;
        QFile file(QString::fromLocal8Bit(path));
        if (!file.open(QIODevice::ReadOnly)) return drawing;
        QXmlStreamReader xml(&file);
        // One entry for each open element above a bottom entry of defaults. A start pushes and its
        // end pops, so back() is what the current element paints with: a line without a stroke
        // inside a group of "#ff0000" reads as red. The bottom entry is never popped, so back()
        // always exists.
        std::vector<svg_paint> paints{
            {QStringLiteral("#000000"), QStringLiteral("#000000"), QStringLiteral("1")}};
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                const QXmlStreamAttributes a = xml.attributes();
                paints.push_back({inherited(a.value("fill"), paints.back().fill),
                                  inherited(a.value("stroke"), paints.back().stroke),
                                  inherited(a.value("stroke-width"), paints.back().width)});
                // Must come before the text is read, since readElementText moves the reader past
                // this element and its attributes.
                note_element(xml, paints.back(), drawing);
                if (xml.name() == QLatin1String("text"))
                    drawing.texts.push_back(
                        xml.readElementText(QXmlStreamReader::IncludeChildElements)
                            .trimmed()
                            .toStdString());
                // The next readNext would step past that end, so the pop belongs here. After an
                // error the reader stands on no end and the loop finishes.
                if (xml.isEndElement()) paints.pop_back(); // readElementText ended the element
            } else if (xml.isEndElement()) {
                paints.pop_back();
            }
        }
        // Asks for well-formed XML to the end and for a file that Qt's renderer accepts. Elements
        // gathered before an error stay in the drawing, so check this before using them.
        drawing.valid = !xml.hasError() && QSvgRenderer(QString::fromLocal8Bit(path)).isValid();
        return drawing;
    }

private:
    // One key at a time, where the keyboard sends each: a key sequence holds four keys at most.
    void type_routed(window_handle window, const char* keys) {
        QWidget* client = client_of(window);
        if (!client) return;
        // Split at a comma with a blank, so "Ctrl+," by itself stays one key.
        for (const QString& name : QString::fromLatin1(keys).split(QLatin1String(", "))) {
            const QKeySequence key(name, QKeySequence::PortableText);
            if (key.isEmpty()) continue;
            QWidget* focus = client->window()->focusWidget();
            // Chosen anew for each key, since the one before may have opened or closed a menu or
            // moved the focus. An open menu comes first because it takes the keyboard, then the
            // window's focus widget, then the client.
            QWidget* target = open_popup() ? open_popup() : focus ? focus : client;
            QTest::keyClick(target, key[0].key(), key[0].keyboardModifiers());
            // Lets the effects of this key settle before the next target is chosen.
            process_events();
        }
    }
};

} // namespace

} // namespace platform_qt

namespace platform_core {

backend_test_driver& test_driver() {
    // Made on the first call and shared by all callers, who do not own it.
    static platform_qt::qt_test_driver driver;
    return driver;
}

} // namespace platform_core

int run_offscreen_tests(int argc, char** argv) {
    // QApplication reads this variable as it is built, so it must be set before. A value already
    // set is kept, which lets the tests run on another platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Takes Qt's own options out of argc and argv before GoogleTest reads the rest. It must
    // outlive the tests, as widgets need it.
    QApplication application(argc, argv);
    ensure_started();
    start_test_driver();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
