#pragma once

#include "uiutilandroid/Twin.h"

#include <vector>

class QWidget;
class TwinFrame;
class ViewWidget;

// Realises twins as frames. A frame is reused for the twin of the same class and model, or, for
// twins without model, of the same class at the same position among its sibling twins (gone
// ones counted, so hiding or showing one leaves the others' frames alone); the rest of the old
// frames are deleted. Runs only from the event loop, never inside a widget's signal.
class Reconciler {
public:
    struct Counts {
        int created = 0;
        int reused = 0;
    };

    // The frame of twin, reusing existing when it fits (the caller deletes existing otherwise);
    // null for a twin that is gone (visibility 8).
    TwinFrame *realise(const ViewWidget &twin, TwinFrame *existing, QWidget *parent);
    // The frames of a container's children inside contentParent, in order, reusing those of
    // the container's last build.
    std::vector<TwinFrame *> realiseChildren(const std::vector<Twin> &children, TwinFrame &container,
                                             QWidget *contentParent);

    const Counts &counts() const { return m_counts; }

private:
    Counts m_counts;
};
