#pragma once

#include "uiutilandroid/Twin.h"
#include "util/MyVector.h"
#include "util/Value.h"

#include <QRgb>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class WidgetState;

// The base of the view models: the run-time state of one element of a page, owned by the page.
// A field that is set overrides the twin's attribute of the same meaning; unset fields leave the
// attribute in force.
class View {
public:
    // Sizes: as large as the parent offers, or as large as the content. Other sizes are pixels.
    static constexpr int64_t MATCH_PARENT = -1;
    static constexpr int64_t WRAP_CONTENT = -2;
    // Visibility codes; any other code counts as visible.
    static constexpr int64_t VISIBLE = 0;
    static constexpr int64_t INVISIBLE = 4;
    static constexpr int64_t GONE = 8;

    using Handler = std::function<void()>;

    View();
    View(const View &) = delete;
    View &operator=(const View &) = delete;
    virtual ~View();

    bool enabled = true;
    Value tag;  // null when unset
    std::optional<int64_t> layout_width;
    std::optional<int64_t> layout_height;
    std::optional<int64_t> layout_marginRight;
    std::optional<int64_t> paddingTop;
    std::optional<int64_t> paddingBottom;
    std::optional<int64_t> paddingLeft;
    std::optional<int64_t> paddingRight;
    std::optional<QString> gravity;
    std::optional<QString> layout_gravity;
    std::optional<int64_t> visibility;
    std::optional<QRgb> backgroundColor;
    Handler onClickListener;      // empty when unset
    Handler onLongClickListener;  // empty when unset
    int64_t cornerRadiusTopLeft = 0;
    int64_t cornerRadiusTopRight = 0;
    int64_t cornerRadiusBottomRight = 0;
    int64_t cornerRadiusBottomLeft = 0;
    QString id;

    // Right padding to p, the other three to 0.
    void setPadding(int64_t p);
    void setGravity(const QString &gravity);
    void setLayoutGravity(const QString &gravity);
    void setVisibility(int64_t code);
    void setOnClickListener(Handler handler);

    bool hasCornerRadius() const;

    // The twin of this model alone, every attribute unset. The base twin has no element of its
    // own and cannot be shown.
    virtual Twin buildCustomWidget(WidgetState *state);
    // The twins of the models in list order; the list must not change while it is read.
    static std::vector<Twin> getChildrenWidget(WidgetState *state, const MyVector<std::shared_ptr<View>> &views);

    // Gravity texts always end with "|", so "center|" never matches "center_vertical".
    static QString withGravityBar(const QString &gravity);
};
