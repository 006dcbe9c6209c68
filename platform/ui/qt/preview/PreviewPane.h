#pragma once
// The preview inside a window: the picture, and under it the file's name and
// facts on two lines. It stands to the right of the window's controls and
// never takes the keyboard focus: clicks and keys leave the focus where it is.

#include <QString>
#include <QWidget>

class PreviewCanvas;
class QLabel;
struct PreviewResult;

class PreviewPane : public QWidget {
    Q_OBJECT
public:
    explicit PreviewPane(QWidget* parent);

    // Nothing selected: an empty area and no lines.
    void ShowBlank();
    // The file asked for, before anything of it is decoded: its name, and an
    // empty area rather than another file's picture.
    void ShowPending(const QString& name);
    void Show(const QString& name, const PreviewResult& result);
    void SetFactsShown(bool shown);
    // The height the lines under the picture take.
    int FactsHeight() const;

    const PreviewCanvas& Canvas() const { return *m_canvas; }
    QSize DeviceBox() const;
    QString InfoText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetLines(const QString& name, const QString& facts);
    void Elide();

    PreviewCanvas* m_canvas = nullptr;
    QLabel* m_info = nullptr;
    QString m_name;
    QString m_facts;
};
