#pragma once

#include "uiutilandroid/Twin.h"
#include "uiutilandroid/ViewWidget.h"

#include <map>
#include <memory>
#include <utility>

// The objects behind the rows a list shows (the models of each row), found by their place in
// the list. The row's twin carries them to its frame, so they live while a frame made from them
// lives, shown or put aside, and leave this table with the last such frame; a place that comes
// back into view gets objects made anew from the state kept in the row table.
template <typename Place, typename Objects> class ShownRows {
public:
    // The live objects of the place, or null.
    std::shared_ptr<Objects> find(const Place &place) const
    {
        const auto found = m_places->find(place);
        const auto ticket = found == m_places->end() ? nullptr : found->second.lock();
        return ticket ? ticket->objects : nullptr;
    }

    // Makes objects the ones of the place and ties them to twin, the row's element.
    Twin show(const Place &place, const std::shared_ptr<Objects> &objects, Twin twin)
    {
        std::weak_ptr<Ticket> &entry = (*m_places)[place];
        std::shared_ptr<Ticket> ticket = entry.lock();
        if (!ticket || ticket->objects != objects) {
            ticket = std::make_shared<Ticket>(objects, m_places, place);
            entry = ticket;
        }
        twin->keptObjects = ticket;
        return twin;
    }

    // The place no longer has objects of its own; those still shown live on with their frames.
    void forget(const Place &place) { m_places->erase(place); }
    void clear() { m_places->clear(); }

private:
    struct Ticket;
    using Places = std::map<Place, std::weak_ptr<Ticket>>;

    // Held by every frame that shows the objects; the last one to go takes the place's entry
    // with it, unless newer objects took the place meanwhile.
    struct Ticket {
        Ticket(std::shared_ptr<Objects> objects, std::weak_ptr<Places> places, Place place)
            : objects(std::move(objects)), places(std::move(places)), place(std::move(place))
        {
        }
        ~Ticket()
        {
            if (const auto table = places.lock())
                if (const auto found = table->find(place); found != table->end() && found->second.expired())
                    table->erase(found);
        }
        std::shared_ptr<Objects> objects;
        std::weak_ptr<Places> places;
        Place place;
    };

    std::shared_ptr<Places> m_places = std::make_shared<Places>();
};
