// The text table of a window's client: a read-only QTableWidget and a label below it, laid out
// over the client view, which keeps sending the window its keys. The core keeps the cells and
// chooses the columns' widths.
#include "platform/text_table.h"

#include "platform/core/records.h"
#include "platform/qt/frame_widget.h"
#include "platform/qt/qt_backend.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace platform_core;

namespace platform_qt {

namespace {

class text_table_view : public QTableWidget {
public:
    text_table_view(window_handle window, QWidget* parent) : QTableWidget(parent), window_(window) {
        setObjectName(QStringLiteral("text_table"));
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionMode(QAbstractItemView::ExtendedSelection);
        setSelectionBehavior(QAbstractItemView::SelectItems);
        setWordWrap(false);
        verticalHeader()->hide();
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
        horizontalHeader()->setStretchLastSection(false); // room beyond the columns stays blank
    }

    // The width that shows the column's header and its widest cell whole.
    int content_width(int column) const {
        return std::max(sizeHintForColumn(column), horizontalHeader()->sectionSizeHint(column));
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Copy)) {
            copy_text_table(window_);
            return;
        }
        QTableWidget::keyPressEvent(event);
    }

private:
    window_handle window_;
};

QWidget* client_of(window_handle window) {
    frame_widget* frame = frame_of(window);
    return frame ? frame->client() : nullptr;
}

text_table_view* table_of(window_handle window) {
    QWidget* client = client_of(window);
    return client ? client->findChild<text_table_view*>() : nullptr;
}

QStringList split_cells(const QString& line) {
    return line.split(QLatin1Char('\t'));
}

// The table and its label, laid out over the client on first use.
text_table_view* make_table(window_handle window, QWidget* client) {
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* table = new text_table_view(window, client);
    auto* note = new QLabel(client);
    note->setObjectName(QStringLiteral("text_table_note"));
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* band = new QWidget(client); // paints nothing: the client's image shows through it
    band->setObjectName(QStringLiteral("text_table_band"));
    band->setAttribute(Qt::WA_TransparentForMouseEvents);
    band->setFixedHeight(0);
    band->hide();
    layout->addWidget(table, 1);
    layout->addWidget(note);
    layout->addWidget(band);
    client->setFocusProxy(table); // the focus that the window gives its client goes to the table
    table->setFocus();
    return table;
}

void fill(text_table_view* table, const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
    const QStringList header = lines.isEmpty() ? QStringList() : split_cells(lines.front());
    table->clear();
    table->setColumnCount(int(header.size()));
    table->setHorizontalHeaderLabels(header);
    table->setRowCount(std::max(0, int(lines.size()) - 1));
    for (int r = 1; r < lines.size(); ++r) {
        const QStringList row = split_cells(lines[r]);
        for (int c = 0; c < row.size() && c < header.size(); ++c)
            table->setItem(r - 1, c, new QTableWidgetItem(row[c]));
    }
    table->resizeColumnsToContents();
}

// Each cell of the column that its width cuts short shows its whole text as its tip.
void tip_cut_cells(text_table_view* table, int column, int width) {
    const int grid = table->showGrid() ? 1 : 0;
    for (int r = 0; r < table->rowCount(); ++r) {
        QTableWidgetItem* cell = table->item(r, column);
        if (cell &&
            table->sizeHintForIndex(table->model()->index(r, column)).width() + grid > width)
            cell->setToolTip(cell->text());
    }
}

// The width of the note's longest line, up to sixty characters: wider lines wrap.
int note_width(const QLabel* note) {
    const QFontMetrics metrics = note->fontMetrics();
    int widest = 0;
    for (const QString& line : note->text().split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return std::min(widest, 60 * metrics.averageCharWidth());
}

} // namespace

void qt_backend::show_text_table(window_handle window) {
    QWidget* client = client_of(window);
    const window_record* r = find_window(window);
    if (!client || !r) return;
    text_table_view* table = table_of(window);
    if (!table) table = make_table(window, client);
    fill(table, from_program(r->table.cells));
    client->findChild<QLabel*>(QStringLiteral("text_table_note"))
        ->setText(from_program(r->table.note));
}

static QWidget* band_of(window_handle window) {
    QWidget* client = client_of(window);
    return client ? client->findChild<QWidget*>(QStringLiteral("text_table_band")) : nullptr;
}

void qt_backend::set_text_table_band(window_handle window, int height) {
    QWidget* band = band_of(window);
    if (!band) return;
    band->setFixedHeight(height);
    band->setVisible(height > 0);
    if (QLayout* layout = client_of(window)->layout()) layout->activate(); // placed at once
}

rect qt_backend::text_table_band(window_handle window) {
    const QWidget* band = band_of(window);
    if (!band || band->isHidden()) return {};
    const QRect g = band->geometry();
    return {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

text_table_measure qt_backend::measure_text_table(window_handle window) {
    text_table_measure m;
    text_table_view* table = table_of(window);
    if (!table) return m;
    QWidget* client = client_of(window);
    const QMargins margins = client->layout()->contentsMargins();
    m.beside = margins.left() + margins.right();
    m.around = m.beside + 2 * table->frameWidth() + table->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < table->columnCount(); ++c) m.columns.push_back(table->content_width(c));
    m.narrowest = 12 * table->fontMetrics().averageCharWidth();
    m.note = note_width(client->findChild<QLabel*>(QStringLiteral("text_table_note")));
    return m;
}

void qt_backend::set_text_table_widths(window_handle window, const std::vector<int>& widths) {
    text_table_view* table = table_of(window);
    if (!table) return;
    for (int c = 0; c < int(widths.size()) && c < table->columnCount(); ++c) {
        table->setColumnWidth(c, widths[std::size_t(c)]);
        if (table->content_width(c) > widths[std::size_t(c)])
            tip_cut_cells(table, c, widths[std::size_t(c)]);
    }
}

} // namespace platform_qt
