#pragma once

#include "platform/Scheduler.h"
#include "uiutilandroid/ChainPlan.h"

#include <QLayout>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

class View;

// The widget of one twin: it realises the twin's wrapping chain (margins, background, rounded
// clip, padding, size limits, click layer, visibility) around the twin's element, and is kept
// across rebuilds for the same twin class and model. Expansion and frame positioning are read
// by the parent's layout.
class TwinFrame : public QWidget {
    Q_OBJECT
public:
    TwinFrame(const std::type_info &twinClass, const View *model, QWidget *parent);
    ~TwinFrame() override;

    bool isFor(const std::type_info &twinClass, const View *model) const
    {
        return *m_twinClass == twinClass && m_model == model;
    }
    const View *model() const { return m_model; }
    const ChainPlan &plan() const { return m_plan; }
    void applyChain(const ChainPlan &plan);

    // The element of a leaf twin, made on first use; a frame holds one element or one layout.
    template <typename T> T *element()
    {
        if (auto *existing = qobject_cast<T *>(m_element.data()))
            return existing;
        auto *made = new T(this);
        setElement(made);
        return made;
    }
    QWidget *elementWidget() const { return m_element; }
    // The layout of a container twin, made on first use with the frame's insets.
    template <typename L> L *contentLayout()
    {
        if (auto *existing = qobject_cast<L *>(layout()); existing && !m_element)
            return existing;
        auto *made = new L;
        setContentLayout(made);
        return made;
    }

    // The frames of this container's shown children at the last build.
    const std::vector<TwinFrame *> &childFrames() const { return m_childFrames; }
    // The frame of each child twin at the last build by its position among all of them, null
    // for a child that was gone, so that positions count the same children at every build.
    const std::vector<TwinFrame *> &childSlots() const { return m_childSlots; }
    void setChildSlots(std::vector<TwinFrame *> placed);

    // Keeps the objects the frame's widgets now point at (see ViewWidget::keptObjects); returns
    // those kept before, which the caller lets go once nothing points at them any more.
    std::shared_ptr<const void> keep(std::shared_ptr<const void> objects);

    // Forgets the kept regions of rounded boxes.
    static void forgetRoundedRegions();

    // True while a press of the click layer is held (painted as the ink of the ripple).
    bool isPressed() const { return m_pressed; }

    static constexpr QRgb hoverShade = 0x0A000000;  // the toolkit's default hover shade
    static constexpr QRgb pressInk = 0x1F000000;    // the ripple's ink while pressed

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setElement(QWidget *element);
    void setContentLayout(QLayout *layout);
    void applyInsets();
    void applySize();
    void applyVisibility();
    void updateMask();
    QRect boxRect() const;
    // The background picture scaled to cover the box, loaded and scaled again only when either
    // changes, not at every paint.
    const QPixmap &coverPicture(const QString &image, QSize box);
    bool paintsAnything() const;
    void startLongPress();
    void stopLongPress();
    void longPressed();

    const std::type_info *m_twinClass;
    const View *m_model;
    ChainPlan m_plan;
    QPointer<QWidget> m_element;
    QString m_coverImage;
    QSize m_coverBox;
    QPixmap m_cover;
    std::vector<TwinFrame *> m_childSlots;
    std::vector<TwinFrame *> m_childFrames;
    std::optional<Scheduler::TimerId> m_longPress;  // on the program's scheduler, so tests use virtual time
    bool m_pressed = false;
    bool m_longFired = false;
    bool m_hovered = false;
    std::shared_ptr<const void> m_kept;
};
