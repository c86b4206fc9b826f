/*
 * An event filter on the window accepts drags that carry URLs and turns a drop into a list of
 * local paths, which reaches the callback from the event loop after the drop event has returned.
 */
#include "designer/DroppedFiles.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

class DropTaker : public QObject {
public:
    // The window is the parent and deletes the taker with itself; the bare new in TakeDroppedFiles
    // relies on this.
    DropTaker(QWidget* window, std::function<void(const QStringList&)> open) : QObject(window), Open(std::move(open))
    {
        window->setAcceptDrops(true);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::DragEnter) {
            auto* enter = static_cast<QDragEnterEvent*>(event);
            if (enter->mimeData()->hasUrls())
                enter->acceptProposedAction();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            QStringList paths;
            for (const QUrl& url : drop->mimeData()->urls())
                if (url.isLocalFile())
                    paths << url.toLocalFile();
            drop->acceptProposedAction();
            // The paths are captured by value because the drop's data does not outlive the event.
            QMetaObject::invokeMethod(this, [this, paths] { Open(paths); }, Qt::QueuedConnection);
            return true;
        }
        return false;
    }

private:
    std::function<void(const QStringList&)> Open;
};

} // namespace

void TakeDroppedFiles(QWidget* window, std::function<void(const QStringList&)> open)
{
    new DropTaker(window, std::move(open));
}
