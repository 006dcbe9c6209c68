// A drag source for the real-window tests, as a file manager is one: a window
// titled "drag source" that starts a drag of the URLs given as arguments
// (text/uri-list, copy, move or link offered) when the left button is pressed
// in it, then prints the action the target took. It runs until it is ended.

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>

#include <cstdio>

namespace {

class DragSourceWindow : public QWidget {
public:
    explicit DragSourceWindow(QByteArray uriList) : m_uriList(std::move(uriList))
    {
        setWindowTitle(QStringLiteral("drag source"));
        resize(200, 120);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        auto* data = new QMimeData;
        data->setData(QStringLiteral("text/uri-list"), m_uriList);
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
        std::printf("drop action: %s\n", action == Qt::CopyAction   ? "copy"
                                         : action == Qt::MoveAction ? "move"
                                         : action == Qt::LinkAction ? "link"
                                                                    : "none");
        std::fflush(stdout);
        // The drop's target fetches the data from this process after the
        // drag has ended here, as it does from a file manager: stay.
    }

private:
    QByteArray m_uriList;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QByteArray uriList;
    for (int i = 1; i < argc; ++i)
        uriList += QByteArray(argv[i]) + "\r\n";
    DragSourceWindow window(uriList);
    window.show();
    return app.exec();
}
