#include "designer/settings/RangeControl.h"
#include "designer/DesignDocument.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSpinBox>

namespace {

QSpinBox* FrameBox()
{
    auto* box = new QSpinBox;
    box->setKeyboardTracking(false); // typed values apply when complete
    return box;
}

constexpr int PictureSide = 48;

QLabel* FramePicture()
{
    auto* picture = new QLabel;
    picture->setFixedSize(PictureSide, PictureSide);
    picture->setAlignment(Qt::AlignCenter);
    return picture;
}

// A frame's box with its picture beside it.
QWidget* WithPicture(QSpinBox* box, QLabel* picture)
{
    // The layout is installed on the row, so adding the box and picture makes the row their
    // parent, and it deletes them.
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box, 1);
    layout->addWidget(picture);
    return row;
}

} // namespace

RangeControl::RangeControl(DesignDocument* document, QWidget* parent)
    : QWidget(parent), First(FrameBox()), Last(FrameBox()), Problem(new QLabel), FirstPicture(FramePicture()),
      LastPicture(FramePicture()), Document(document)
{
    Problem->setWordWrap(true);
    Problem->setStyleSheet(QStringLiteral("color: #b00020;"));
    auto* form = new QFormLayout(this);
    auto* firstLabel = new QLabel(tr("First frame:"));
    firstLabel->setBuddy(First);
    auto* lastLabel = new QLabel(tr("Last frame:"));
    lastLabel->setBuddy(Last);
    // The label stands beside the field's row, not the field, so the field is named for itself.
    First->setAccessibleName(tr("First frame"));
    Last->setAccessibleName(tr("Last frame"));
    form->addRow(firstLabel, WithPicture(First, FirstPicture));
    form->addRow(lastLabel, WithPicture(Last, LastPicture));
    form->addRow(Problem);
    connect(First, &QSpinBox::valueChanged, this, &RangeControl::Apply);
    connect(Last, &QSpinBox::valueChanged, this, &RangeControl::Apply);
    connect(Document, &DesignDocument::Changed, this, &RangeControl::Load);
    Load();
}

void RangeControl::Load()
{
    // setRange() and setValue() emit valueChanged. Without the flag, Apply() would run with a new
    // first frame and an old last one.
    Loading = true;
    const int whole = Document->WholeCount();
    // The ranges come before the values, since setValue() clamps to the range in force. With 40
    // frames the boxes run from 1 to 40, with none from 0 to 0.
    for (QSpinBox* box : {First, Last})
        box->setRange(std::min(1, whole), whole);
    First->setValue(Document->Range().first);
    Last->setValue(Document->Range().last);
    setEnabled(whole > 1);
    setToolTip(tr("Frames %1 to %2 of %3 make the disc").arg(First->value()).arg(Last->value()).arg(whole));
    // These are positions among the kept frames, while the boxes count the frames of the whole
    // animation; ShowFrame() needs both.
    const FrameRange kept = Document->KeptWithin(Document->Range());
    ShowFrame(FirstPicture, kept.first, First->value());
    ShowFrame(LastPicture, kept.last, Last->value());
    Problem->clear();
    Loading = false;
}

void RangeControl::Apply()
{
    if (Loading)
        return;
    const QString problem = Document->ChangeRange({First->value(), Last->value()});
    if (!problem.isEmpty())
        Load(); // the values in force again
    // Set after Load(), which empties this label; the other way round the reason would vanish at
    // once. An accepted range gives an empty text and so clears an older reason.
    Problem->setText(problem);
}

// A long animation keeps only some of its frames: the picture is the kept
// frame `index` the end `number` stands for, and says which it is when another.
void RangeControl::ShowFrame(QLabel* picture, int index, int number)
{
    const QImage frame = Document->KeptFrame(index);
    if (frame.isNull()) {
        picture->clear();
        picture->setToolTip(QString());
        return;
    }
    // The longer side is fitted to the square: a 200 by 100 frame becomes 48 by 24, centred by the
    // label.
    picture->setPixmap(QPixmap::fromImage(
        frame.scaled(PictureSide, PictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    const int kept = Document->SourceFrameOf(index);
    // If the box says 12 and the kept frame is number 11, the tip reads "Frame 11, the kept frame
    // nearest 12".
    picture->setToolTip(kept == number ? tr("Frame %1").arg(number)
                                       : tr("Frame %1, the kept frame nearest %2").arg(kept).arg(number));
}
