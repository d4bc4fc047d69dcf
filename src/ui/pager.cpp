#include "ui/pager.h"

#include "ui/theme.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

#include <array>
#include <cmath>

namespace korvale {
namespace {

constexpr int cellMargin = 12;

/// The smallest size that a text may be set at to fit, four fifths of its own.
constexpr int leastSize(int size)
{
    return (size * 4 + 4) / 5;
}
/// The width of a digit, as a share of the size of the type.
constexpr double digitWidth = 0.64;

struct Type {
    int size;
    bool bold = false;
    QColor colour = theme::ink;

    QFont font() const
    {
        QFont font(theme::fontFamily);
        font.setPixelSize(size);
        font.setBold(bold);
        font.setHintingPreference(QFont::PreferNoHinting);
        return font;
    }
};

/// A word too wide for its column, cut into as few equal parts as fit, each but the last ending in a hyphen.
QStringList cutWord(const QString& word, const std::function<bool(const QString&)>& fits)
{
    for (qsizetype parts = 2; parts <= word.size(); ++parts) {
        const qsizetype length = (word.size() + parts - 1) / parts;
        QStringList cut;
        for (qsizetype at = 0; at < word.size(); at += length)
            cut.push_back(word.mid(at, length) + (at + length < word.size() ? "-" : ""));
        if (std::ranges::all_of(cut, fits))
            return cut;
    }
    return {word};
}

/// A text whose words too wide for the room are cut with a hyphen, as in the cells of a table.
QString hyphenated(const QString& text, int width, const QFontMetricsF& metrics)
{
    const auto fits = [&](const QString& word) { return metrics.horizontalAdvance(word) <= width; };
    static const QRegularExpression words("[^\\s-]+");
    QString broken;
    qsizetype from = 0;
    for (const auto& match : words.globalMatch(text)) {
        broken += text.mid(from, match.capturedStart() - from);
        const QString word = match.captured();
        broken += fits(word) ? word : cutWord(word, fits).join('\n');
        from = match.capturedEnd();
    }
    return broken + text.mid(from);
}

/// A text set in as many lines as its room needs.
struct Fitted {
    QStringList lines;
    Type type;
};

/// A text keeps its own lines, and breaks each where it would not fit at the smallest size that still reads well:
/// a text after a blank or a hyphen where it can, a figure only between its groups of digits. Then it is set as
/// large as its lines allow.
Fitted fitted(const QString& text, int width, const Type& full, bool isNumber = false)
{
    const auto fitsAt = [width](const Type& type) {
        return [width, metrics = QFontMetricsF(type.font())](const QString& line) {
            return metrics.horizontalAdvance(line.trimmed()) <= width;
        };
    };
    Type type = full;
    type.size = leastSize(full.size);
    const auto fits = fitsAt(type);
    // A word with the blanks or the hyphen after it; a group of digits with the blanks after it.
    static const QRegularExpression words("[^ -]+[ -]*|[ -]+");
    static const QRegularExpression groups("[^ ]+ *| +");
    QStringList lines;
    for (const QString& part : text.split('\n')) {
        QString line;
        for (const auto& match : (isNumber ? groups : words).globalMatch(part)) {
            const QString piece = match.captured();
            if (fits(line + piece)) {
                line += piece;
                continue;
            }
            if (!line.trimmed().isEmpty())
                lines.push_back(line.trimmed());
            const QString word = piece.trimmed();
            QStringList cut = fits(word) || isNumber ? QStringList{word} : cutWord(word, fits);
            line = cut.takeLast() + piece.mid(word.size());
            lines += cut;
        }
        lines.push_back(line.trimmed());
    }
    type = full;
    while (type.size > leastSize(full.size) && !std::ranges::all_of(lines, fitsAt(type)))
        --type.size;
    return {lines, type};
}

/// A cell of a table. Most are short, and need no measure.
Fitted cellText(const QString& text, int width, const Type& type, bool isNumber, const QFontMetricsF& metrics)
{
    if (text.size() * type.size * 6 / 5 <= width || metrics.horizontalAdvance(text) <= width)
        return {{text}, type};
    return fitted(text, width, type, isNumber);
}

/// Qt does not report a PDF that a full disk has cut short.
bool isWholePdf(const QString& name)
{
    QFile file(name);
    return file.open(QFile::ReadOnly) && file.size() > 16 && file.seek(file.size() - 16) &&
           file.read(16).contains("%%EOF");
}

} // namespace

class Pager::Pen {
public:
    /// A ticket printer has no colour and no grey.
    Pen(QPainter* painter, bool blackOnly) : painter_(painter), blackOnly_(blackOnly) {}

    /// One line: a figure is set smaller until it fits, a text is elided.
    void line(const QRect& rect, const QString& text, Type type, bool isNumber) const
    {
        if (!painter_ || text.isEmpty())
            return;
        const auto tooWide = [&] { return QFontMetricsF(type.font()).horizontalAdvance(text) > rect.width(); };
        for (const int least = isNumber ? 8 : leastSize(type.size); type.size > least && tooWide();)
            --type.size;
        use(type);
        painter_->drawText(
            rect,
            Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip | (isNumber ? Qt::AlignRight : Qt::AlignLeft),
            tooWide() ? QFontMetricsF(type.font()).elidedText(text, Qt::ElideRight, rect.width()) : text);
    }

    /// As many lines as the text needs; answers where they end.
    int paragraph(int x, int y, int width, const QString& text, const Type& type, int alignment = Qt::AlignLeft) const
    {
        if (text.isEmpty())
            return y;
        const QFontMetricsF metrics(type.font());
        const QRectF room(x, y, width, 10000);
        const QString broken = hyphenated(text, width, metrics);
        int flags = alignment | Qt::TextWordWrap;
        if (metrics.boundingRect(room, flags, broken).width() > width)
            flags = alignment | Qt::TextWrapAnywhere;
        if (painter_) {
            use(type);
            painter_->drawText(room, flags, broken);
        }
        return y + qCeil(metrics.boundingRect(room, flags, broken).height());
    }

    void shade(const QRect& rect, const QColor& colour) const
    {
        if (painter_ && !blackOnly_)
            painter_->fillRect(rect, colour);
    }

    void rule(int x, int y, int width, int thickness, const QColor& colour) const
    {
        if (painter_)
            painter_->fillRect(QRect(x, y, width, blackOnly_ ? 2 : thickness), blackOnly_ ? Qt::black : colour);
    }

    void image(const QRect& rect, const QImage& image) const
    {
        if (painter_)
            painter_->drawImage(rect, image);
    }

private:
    void use(const Type& type) const
    {
        painter_->setFont(type.font());
        painter_->setPen(blackOnly_ ? Qt::black : type.colour);
    }

    QPainter* painter_;
    bool blackOnly_;
};

Pager::Pager(const Report& report) : report_(report)
{
    struct Sheet {
        QSize size;
        int margin;
        int text;
    };
    static constexpr Sheet sheets[] = {
        {{2100, 2970}, 150, 31}, {{2970, 2100}, 120, 31}, {{1480, 2100}, 100, 27}, {{800, 0}, 45, 26}};
    const Sheet& sheet = sheets[int(report.paper)];
    page_ = sheet.size;
    left_ = top_ = sheet.margin;
    width_ = page_.width() - 2 * left_;
    textSize_ = sheet.text;

    // The type shrinks until the columns have the room they ask for; what is left goes to the text columns.
    int characters = 0;
    int stretching = 0;
    for (const Heading& heading : report.headings) {
        characters += heading.width;
        stretching += heading.stretches ? heading.width : 0;
    }
    const int room = width_ - 2 * cellMargin * int(report.headings.size());
    const double perCharacter = std::min(textSize_ * digitWidth, double(room) / std::max(1, characters));
    const double spare = room - perCharacter * characters;
    tableSize_ = std::max(19, qRound(perCharacter / digitWidth));
    rowHeight_ = tableSize_ * 9 / 5;
    for (const bool bold : {false, true})
        metrics_.emplace_back(Type{tableSize_, bold}.font());
    std::vector<double> widths;
    for (const Heading& heading : report.headings) {
        const double share = !stretching         ? double(heading.width) / characters
                             : heading.stretches ? double(heading.width) / stretching
                                                 : 0;
        widths.push_back(perCharacter * heading.width + spare * share);
    }

    // The rows of a long statement are not read here, and keep one line each: a text too long for its column is
    // elided there. Measuring them all would cost more than the pages in view.
    constexpr int measuredRows = 5000;
    const bool everyRow = report.rowCount <= measuredRows;
    std::vector<Row> rows;
    std::vector<int> ranks;
    const int opening = int(report.openingRows.size());
    for (int rank = 0; rank < rowTotal(); ++rank)
        if (rank < opening || rank >= opening + report.rowCount || (everyRow && !report.eachCells)) {
            rows.push_back(rowAt(rank));
            ranks.push_back(rank);
        }
    if (everyRow && report.eachCells)
        report.eachCells([&](int record, const QStringList& cells) {
            rows.push_back({cells, false, record});
            ranks.push_back(opening + record);
        });
    fitFigures(widths, rows, everyRow);
    edges_ = {left_};
    for (double edge = left_; const double width : widths) {
        edge += 2 * cellMargin + width;
        edges_.push_back(qRound(edge));
    }

    // A row takes the lines that its longest text needs.
    if (everyRow) {
        heights_.resize(std::size_t(rowTotal()));
        for (int rank = 0; rank < rowTotal(); ++rank)
            heights_[std::size_t(rank)] = heightOf(rank, 1);
        for (std::size_t at = 0; at < rows.size(); ++at)
            heights_[std::size_t(ranks[at])] = heightOf(ranks[at], lineCount(rows[at]));
    }

    const Pen measure(nullptr, isTicket());
    const auto rowsTop = [&](int page) { return drawHeadings(measure, drawHead(measure, top_, page)); };
    const auto heightFrom = [&](int from, int to) {
        int height = 0;
        for (int rank = from; rank < to; ++rank)
            height += rowHeight(rank);
        return height;
    };
    const int closingHeight = drawClosing(measure, 0);
    const int footHeight = drawFoot(measure, 0, 0);
    if (isTicket())
        page_.setHeight(
            std::max(page_.width() + 1, rowsTop(0) + heightFrom(0, rowTotal()) + closingHeight + footHeight + top_));
    footTop_ = page_.height() - top_ * 2 / 3 - footHeight;

    // A page holds at least one row.
    starts_ = {0};
    const int laterRowsTop = rowsTop(1);
    for (int rank = 0, y = rowsTop(0); rank < rowTotal(); y += rowHeight(rank++)) {
        if (rank > starts_.back() && startsItem(rank) && y + rowHeight(rank) > footTop_) {
            starts_.push_back(rank);
            y = laterRowsTop;
        }
    }
    // When the closing block needs a page of its own, the totals and the last record go with it.
    if ((pageCount() == 1 ? rowsTop(0) : laterRowsTop) + heightFrom(starts_.back(), rowTotal()) + closingHeight >
        footTop_)
        starts_.push_back(std::max(starts_.back(), rowTotal() - int(report.closingRows.size()) - 1));
}

int Pager::rowTotal() const
{
    if (report_.headings.empty())
        return 0;
    return int(report_.openingRows.size() + report_.closingRows.size()) + std::max(1, report_.rowCount);
}

int Pager::firstRowOf(int page) const
{
    return page < pageCount() ? starts_[std::size_t(page)] : rowTotal();
}

int Pager::rowHeight(int rank) const
{
    return heights_.empty() ? heightOf(rank, 1) : heights_[std::size_t(rank)];
}

int Pager::heightOf(int rank, int lines) const
{
    const int more = (lines - 1) * lineHeight();
    const int record = rank - int(report_.openingRows.size());
    const int perItem = report_.recordsPerItem;
    if (perItem < 2 || record < 0 || record >= report_.rowCount)
        return rowHeight_ + more;
    return (record + 1) % perItem ? lineHeight() + more : rowHeight_ + tableSize_ / 2 + more;
}

bool Pager::startsItem(int rank) const
{
    const int record = rank - int(report_.openingRows.size());
    return record <= 0 || record >= report_.rowCount || record % std::max(1, report_.recordsPerItem) == 0;
}

Pager::Row Pager::rowAt(int rank) const
{
    const int record = rank - int(report_.openingRows.size());
    const int closing = record - std::max(1, report_.rowCount);
    if (record >= 0 && closing < 0)
        return {report_.rowCount ? report_.cells(record) : QStringList(), false, record};
    return {record < 0 ? report_.openingRows[std::size_t(rank)] : report_.closingRows[std::size_t(closing)], true,
            record, closing == 0};
}

bool Pager::isNumber(const Row& row, std::size_t column) const
{
    return report_.headings[column].isNumber && !(row.bold && column == 0);
}

std::vector<QRect> Pager::cellRects(const Row& row, int y) const
{
    std::vector<QRect> rects;
    const std::size_t count = report_.headings.size();
    for (std::size_t column = 0; column < count; ++column) {
        // A label, or the text of the first column, runs on over the empty cells after it.
        std::size_t end = column + 1;
        while (column == 0 && (row.bold || !report_.headings[0].isNumber) && end < count &&
               row.cells.value(qsizetype(end)).isEmpty())
            ++end;
        rects.emplace_back(edges_[column] + cellMargin, y, edges_[end] - edges_[column] - 2 * cellMargin, rowHeight_);
    }
    return rects;
}

void Pager::fitFigures(std::vector<double>& widths, const std::vector<Row>& rows, bool everyRow) const
{
    // A figure is made of a few signs whose widths are known once, which is much quicker than measuring each text.
    std::array<std::array<double, 128>, 2> signs{};
    for (const bool bold : {false, true})
        for (char sign = ' '; sign < 127; ++sign)
            signs[bold][std::size_t(sign)] = metrics_[bold].horizontalAdvance(QChar(sign));
    const auto widthOf = [&](const QString& text, bool bold) {
        double width = 0;
        for (const QChar sign : text)
            width += sign.unicode() < 128 ? signs[bold][sign.unicode()] : metrics_[bold].horizontalAdvance(sign);
        return width;
    };
    const std::size_t count = widths.size();
    std::vector<double> needs(count, 0);
    for (const Row& row : rows)
        for (std::size_t column = 0; column < count; ++column)
            if (isNumber(row, column))
                for (const QString& line : row.cells.value(qsizetype(column)).split('\n'))
                    needs[column] = std::max(needs[column], std::ceil(widthOf(line, row.bold)) + 1);

    // Every column keeps room for the longest word of its heading.
    const QFontMetricsF headingMetrics(Type{tableSize_ * 9 / 10, true}.font());
    std::vector<double> floors(count, 0);
    for (std::size_t column = 0; column < count; ++column)
        for (const QString& word : report_.headings[column].text.split(QRegularExpression("\\s+")))
            floors[column] = std::max(floors[column], std::ceil(headingMetrics.horizontalAdvance(word)));

    double wanted = 0;
    for (std::size_t column = 0; column < count; ++column)
        wanted += std::max(0.0, needs[column] - widths[column]);
    if (wanted <= 0)
        return;
    // The room comes from the text columns, which wrap, down to half their width, and then from the columns of
    // figures that have more than their widest figure, when every row is known.
    double found = 0;
    const auto take = [&](const std::function<double(std::size_t)>& least) {
        std::vector<double> slack(count, 0);
        double total = 0;
        for (std::size_t column = 0; column < count; ++column)
            total += slack[column] = std::max(0.0, widths[column] - std::max(least(column), floors[column]));
        const double taken = std::min(wanted - found, total);
        for (std::size_t column = 0; taken > 0 && column < count; ++column)
            widths[column] -= slack[column] * taken / total;
        found += std::max(0.0, taken);
    };
    const std::vector<double> before = widths;
    take([&](std::size_t column) { return report_.headings[column].isNumber ? before[column] : before[column] / 2; });
    if (everyRow && found < wanted)
        take([&](std::size_t column) { return report_.headings[column].isNumber ? needs[column] : widths[column]; });
    // What was found goes to the figures, as far as each needs; a figure still too wide breaks between its groups.
    for (std::size_t column = 0; column < count; ++column)
        if (needs[column] > before[column])
            widths[column] = before[column] + (needs[column] - before[column]) * found / wanted;
}

int Pager::lineCount(const Row& row) const
{
    qsizetype lines = 1;
    const std::vector<QRect> rects = cellRects(row, 0);
    for (std::size_t column = 0; column < rects.size(); ++column)
        lines = std::max(lines, cellText(row.cells.value(qsizetype(column)), rects[column].width(),
                                         {tableSize_, row.bold}, isNumber(row, column), metrics_[row.bold])
                                    .lines.size());
    return int(lines);
}

void Pager::paint(QPainter& painter, int page) const
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const Pen pen(&painter, isTicket());
    int y = drawHeadings(pen, drawHead(pen, top_, page));
    for (int rank = firstRowOf(page); rank < firstRowOf(page + 1); ++rank)
        y = drawRow(pen, y, rank);
    if (page == pageCount() - 1)
        drawClosing(pen, y);
    drawFoot(pen, footTop_, page);
}

int Pager::drawHead(const Pen& pen, int y, int page) const
{
    const int size = textSize_;
    if (page > 0) {
        const QString reminder = report_.title + (report_.subtitle.isEmpty() ? "" : " – " + report_.subtitle);
        return pen.paragraph(left_, y, width_, reminder, {size, false, theme::muted}) + size;
    }

    int x = left_;
    int logoEnd = y;
    if (!report_.logo.isNull()) {
        const QSize fitted =
            report_.logo.size().scaled(isTicket() ? width_ : width_ * 2 / 5, size * 8, Qt::KeepAspectRatio);
        pen.image({QPoint(isTicket() ? left_ + (width_ - fitted.width()) / 2 : left_, y), fitted}, report_.logo);
        logoEnd = y + fitted.height();
        if (isTicket())
            y = logoEnd + size;
        else
            x += fitted.width() + 2 * size;
    }
    const int alignment = isTicket() ? Qt::AlignHCenter : x > left_ ? Qt::AlignRight : Qt::AlignLeft;
    const int room = left_ + width_ - x;
    y = pen.paragraph(x, y, room, report_.shop, {size * 6 / 5, true}, alignment);
    y = pen.paragraph(x, y + size / 4, room, report_.title, {size * (isTicket() ? 13 : 18) / 10, true, theme::accent},
                      alignment);
    y = pen.paragraph(x, y + size / 4, room, report_.subtitle, {size, false, theme::muted}, alignment);
    y = std::max(y, logoEnd) + size * 2 / 3;
    pen.rule(left_, y, width_, 5, theme::accent);
    return drawFacts(pen, y + size);
}

int Pager::drawFacts(const Pen& pen, int y) const
{
    const Type labels{textSize_, false, theme::muted};
    int indent = 0;
    for (const Figure& fact : report_.facts)
        if (!fact.value.isEmpty())
            indent = std::max(indent, QFontMetrics(labels.font()).horizontalAdvance(fact.label) + textSize_);
    for (const Figure& fact : report_.facts) {
        if (fact.value.isEmpty())
            continue;
        pen.paragraph(left_, y, indent, fact.label, labels);
        y = pen.paragraph(left_ + indent, y, width_ - indent, fact.value, {textSize_, fact.strong}) + textSize_ / 3;
    }
    return indent ? y + textSize_ * 2 / 3 : y;
}

int Pager::drawHeadings(const Pen& pen, int y) const
{
    if (report_.headings.empty())
        return y;
    std::vector<Fitted> texts;
    qsizetype lines = 1;
    for (std::size_t column = 0; column < report_.headings.size(); ++column) {
        const int width = edges_[column + 1] - edges_[column] - 2 * cellMargin;
        texts.push_back(fitted(report_.headings[column].text, width, {tableSize_ * 9 / 10, true, Qt::white}));
        lines = std::max(lines, texts.back().lines.size());
    }
    const int height = rowHeight_ + int(lines - 1) * lineHeight();
    pen.shade({left_, y, width_, height}, theme::accent);
    for (std::size_t column = 0; column < texts.size(); ++column) {
        QRect rect(edges_[column] + cellMargin, y + int(lines - texts[column].lines.size()) * lineHeight(),
                   edges_[column + 1] - edges_[column] - 2 * cellMargin, rowHeight_);
        for (const QString& part : texts[column].lines) {
            pen.line(rect, part, texts[column].type, report_.headings[column].isNumber);
            rect.translate(0, lineHeight());
        }
    }
    pen.rule(left_, y + height - 2, width_, 2, theme::accent);
    return y + height;
}

int Pager::drawRow(const Pen& pen, int y, int rank) const
{
    const Row row = rowAt(rank);
    if (!row.bold && report_.rowCount == 0) {
        pen.paragraph(left_, y + tableSize_ / 3, width_, "Aucune ligne", {tableSize_, false, theme::muted},
                      Qt::AlignHCenter);
        return y + rowHeight_;
    }
    const int height = rowHeight(rank);
    if (row.bold || row.record / std::max(1, report_.recordsPerItem) % 2)
        pen.shade({left_, y, width_, height}, row.bold ? theme::tint : theme::ground.lighter(102));
    if (row.firstClosing)
        pen.rule(left_, y, width_, 2, theme::accent);
    const std::vector<QRect> rects = cellRects(row, y);
    for (std::size_t column = 0; column < rects.size(); ++column) {
        const Fitted text = cellText(row.cells.value(qsizetype(column)), rects[column].width(), {tableSize_, row.bold},
                                     isNumber(row, column), metrics_[row.bold]);
        // What would need more lines than the row has runs on in its last, where it is elided.
        QRect rect = rects[column];
        for (qsizetype line = 0; line < text.lines.size(); ++line, rect.translate(0, lineHeight())) {
            const bool last = rect.bottom() + lineHeight() > y + height;
            pen.line(rect, last ? text.lines.sliced(line).join(' ') : text.lines[line], text.type,
                     isNumber(row, column));
            if (last)
                break;
        }
    }
    return y + height;
}

int Pager::drawClosing(const Pen& pen, int y) const
{
    const int size = textSize_;
    if (!report_.headings.empty() && report_.closingRows.empty())
        pen.rule(left_, y, width_, 2, theme::accent);
    if (!report_.closing.empty())
        y += isTicket() ? size / 2 : size;
    // The figures take the room that the widest of them needs, and the labels what is left.
    const auto typeOf = [size](const Figure& figure) {
        return Type{figure.strong ? size * 11 / 10 : size, figure.strong};
    };
    int labels = 0;
    int values = 0;
    for (const Figure& figure : report_.closing) {
        const QFontMetricsF metrics(typeOf(figure).font());
        labels = std::max(labels, qCeil(metrics.horizontalAdvance(figure.label)));
        values = std::max(values, qCeil(metrics.horizontalAdvance(figure.value)) + 1);
    }
    const int width = isTicket() || report_.headings.empty()
                          ? width_
                          : std::clamp(labels + values + 3 * cellMargin, std::min(width_, size * 29), width_);
    const int x = left_ + width_ - width;
    const int split = std::min(width / 2, width - values - cellMargin);
    for (const Figure& figure : report_.closing) {
        const QRect rect(x, y, width, size * (isTicket() ? 3 : 4) / 2);
        if (figure.strong)
            pen.shade(rect, theme::tint);
        pen.line(rect.adjusted(cellMargin, 0, split - width - cellMargin, 0), figure.label, typeOf(figure), false);
        pen.line(rect.adjusted(split, 0, -cellMargin, 0), figure.value, typeOf(figure), true);
        y += rect.height();
    }
    if (!report_.remark.isEmpty())
        y = pen.paragraph(left_, y + size, width_, report_.remark, {isTicket() ? size * 9 / 10 : size});
    return y;
}

int Pager::drawFoot(const Pen& pen, int y, int page) const
{
    const Type small{textSize_ * 4 / 5, false, theme::muted};
    y += textSize_;
    pen.rule(left_, y, width_, 2, theme::rule);
    y = pen.paragraph(left_, y + textSize_ / 2, width_, report_.footer, small, Qt::AlignHCenter);
    return pen.paragraph(left_, y, width_, "page " + digits(page + 1) + " / " + digits(pageCount()), small,
                         isTicket() ? Qt::AlignHCenter : Qt::AlignRight);
}

void Pager::prepare(QPrinter& printer) const
{
    const bool landscape = report_.paper == Paper::A4Landscape;
    printer.setDocName(report_.title);
    printer.setFullPage(true);
    // Qt takes a size near a standard one for that size, unless told to keep it exactly.
    printer.setPageSize(QPageSize(QSizeF(landscape ? page_.transposed() : page_) / 10, QPageSize::Millimeter, {},
                                  QPageSize::ExactMatch));
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool Pager::print(QPrinter& printer) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // True to size, unless the paper chosen is smaller than the report's.
    const QSizeF paper = printer.paperRect(QPrinter::DevicePixel).size();
    const double scale =
        std::min({printer.resolution() / 254.0, paper.width() / page_.width(), paper.height() / page_.height()});
    painter.scale(scale, scale);
    const QPageRanges wanted = printer.pageRanges();
    bool first = true;
    for (int page = 0; page < pageCount(); ++page) {
        if (!wanted.isEmpty() && !wanted.contains(page + 1))
            continue;
        if (!std::exchange(first, false) && !printer.newPage())
            return false;
        paint(painter, page);
    }
    return painter.end() && printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted &&
           (printer.outputFormat() != QPrinter::PdfFormat || isWholePdf(printer.outputFileName()));
}

} // namespace korvale
