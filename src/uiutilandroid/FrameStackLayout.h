#pragma once

#include <QLayout>

#include <vector>

class TwinFrame;

// The layout of a frame twin: children stacked in order, each placed by the positioning of its
// chain (edge offsets, centring); children that do not place themselves sit at the top left
// with their own size.
class FrameStackLayout : public QLayout {
    Q_OBJECT
public:
    FrameStackLayout() = default;
    ~FrameStackLayout() override;

    void setFrames(const std::vector<TwinFrame *> &frames);

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override { return int(m_items.size()); }
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    std::vector<QLayoutItem *> m_items;
    std::vector<TwinFrame *> m_frames;
};
