/*
 * A QIconEngine that holds a function making the icon and hands paint, pixmap and size requests to
 * the icon it makes.
 */
#pragma once
// An icon made only when it is first drawn or measured.

#include <QIcon>
#include <QIconEngine>

#include <functional>
#include <optional>

class DeferredIcon final : public QIconEngine {
public:
    explicit DeferredIcon(std::function<QIcon()> make) : m_make(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;

private:
    QIcon& Made();

    std::function<QIcon()> m_make;
    // Empty until the first call that needs the icon, then kept.
    std::optional<QIcon> m_icon;
};
