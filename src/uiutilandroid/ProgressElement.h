#pragma once

#include <QTimer>
#include <QWidget>

#include <optional>

// The element of a progress indicator: a horizontal bar or a ring, filled to its value, or moving
// while it has none (only while shown).
class ProgressElement : public QWidget {
    Q_OBJECT
public:
    struct Look {
        bool circular = false;
        std::optional<double> value;
        std::optional<QRgb> valueColor;  // the palette's highlight when unset
        std::optional<QRgb> trackColor;  // a faint shade of the value colour when unset
        double strokeWidth = 4;
        bool operator==(const Look &) const = default;
    };

    explicit ProgressElement(QWidget *parent = nullptr);

    void setLook(const Look &look);
    const Look &look() const { return m_look; }
    bool isMoving() const { return m_motion.isActive(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void updateMotion();

    Look m_look;
    QTimer m_motion;
    int m_phase = 0;
};
