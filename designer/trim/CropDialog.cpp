/*
 * Reads one frame of a clip in the background and lets the user mark a rectangle on it. The
 * picture and the four number boxes show the same rectangle: drawing sends it to the boxes through
 * Show, and a changed box sends it back through Rectangle and SetCrop. The result is read from the
 * boxes alone.
 */
#include "designer/trim/CropDialog.h"
#include "designer/BackgroundWork.h"
#include "designer/trim/CropPicture.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpinBox>
#include <QVBoxLayout>
#include <memory>

namespace {

QSpinBox* PixelBox(int most)
{
    auto* box = new QSpinBox;
    box->setRange(0, most);
    box->setSuffix(QObject::tr(" px"));
    return box;
}

} // namespace

CropDialog::CropDialog(const QImage& frame, QSize picture, const QRect& current, QWidget* parent)
    : QDialog(parent), Picture(new CropPicture), Width(PixelBox(picture.width())), Height(PixelBox(picture.height())),
      Left(PixelBox(picture.width())), Top(PixelBox(picture.height()))
{
    setWindowTitle(tr("Crop to a Rectangle"));
    Picture->SetFrame(frame, picture);
    Picture->SetDrawable(true);
    Picture->setMinimumSize(Picture->sizeHint().boundedTo(QSize(480, 300)));
    Picture->setToolTip(tr("Drag across the frame to draw the part kept"));
    // Raises the minimum from PixelBox's 0, so the rectangle returned is never empty.
    Width->setMinimum(1);
    Height->setMinimum(1);
    auto* boxes = new QHBoxLayout;
    // The labels are only marked for translation here; tr in the loop translates them.
    const struct {
        const char* label;
        QSpinBox* box;
    } fields[] = {{QT_TR_NOOP("Width:"), Width}, {QT_TR_NOOP("Height:"), Height}, {QT_TR_NOOP("Left:"), Left},
                  {QT_TR_NOOP("Top:"), Top}};
    for (const auto& field : fields) {
        auto* label = new QLabel(tr(field.label));
        label->setBuddy(field.box);
        boxes->addWidget(label);
        boxes->addWidget(field.box, 1);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Drag across the frame, or type the rectangle in the clip's pixels (%1 x %2):")
                                     .arg(picture.width()).arg(picture.height())));
    layout->addWidget(Picture, 1);
    layout->addLayout(boxes);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Picture, &CropPicture::Drawn, this, &CropDialog::Show);
    for (QSpinBox* box : {Width, Height, Left, Top})
        connect(box, &QSpinBox::valueChanged, this, [this] { Picture->SetCrop(Rectangle()); });
    // With no earlier crop, the whole picture is the starting rectangle.
    const QRect first = current.isEmpty() ? QRect(QPoint(0, 0), picture) : current;
    Show(first);
    // Show keeps the boxes silent, so the picture has to be given the first rectangle separately.
    Picture->SetCrop(first);
}

QRect CropDialog::Rectangle() const
{
    return QRect(Left->value(), Top->value(), Width->value(), Height->value());
}

// Signals are blocked until all four values are in. Otherwise each setValue would send the picture
// a mixture, such as the new width at the old left edge.
void CropDialog::Show(const QRect& rectangle)
{
    for (QSpinBox* box : {Width, Height, Left, Top})
        box->blockSignals(true);
    Width->setValue(rectangle.width());
    Height->setValue(rectangle.height());
    Left->setValue(rectangle.x());
    Top->setValue(rectangle.y());
    for (QSpinBox* box : {Width, Height, Left, Top})
        box->blockSignals(false);
}

// Gives nothing when reading fails, is cancelled or the dialog is dismissed; only a failure brings
// up a warning.
std::optional<QRect> AskCropRectangle(QWidget* parent, const VideoClip& clip, int frame, const QRect& current)
{
    auto decoded = std::make_shared<QImage>();
    // Aims at the middle of the frame, away from its neighbours: frame 10 at 25 a second lasts
    // from 0.40 to 0.44 s, and 0.42 is asked for.
    const double seconds = (frame + 0.5) / clip.facts.framesPerSecond;
    const WorkOutcome outcome = RunInBackground(
        parent, CropDialog::tr("Reading a frame of the clip…"), [decoded, path = clip.path, seconds](WorkControl& control) {
            const VideoDecoding decoding = DecodeVideoFrames(path, {seconds}, 720, [&](int, const QImage& picture) {
                *decoded = picture.copy();
                return !control.Cancelled();
            });
            if (!decoding.problem.isEmpty())
                throw std::runtime_error(QStringLiteral("%1: %2").arg(path, decoding.problem).toStdString());
        });
    if (outcome.end == WorkEnd::Failed)
        QMessageBox::warning(parent, CropDialog::tr("Cannot crop"), outcome.error);
    if (outcome.end != WorkEnd::Done)
        return std::nullopt;
    // The decoded image may be smaller than the clip, so the clip's own size goes with it and the
    // boxes count in the clip's pixels.
    CropDialog dialog(*decoded, clip.facts.size, current, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Rectangle();
}
