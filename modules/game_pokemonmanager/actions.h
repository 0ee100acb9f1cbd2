#pragma once

#include "game_pokemonmanager/page.h"

namespace velmo::manager {

// The pages whose actions the manager offers by name; each is made in its own file.

/// The attributes page: the player's plan of EV changes.
class EvPlan : public Page {
public:
    using Page::Page;
    /// Rows are the stats, from 1.
    virtual void setPending(int row, int value) = 0;
    virtual void changePending(int row, int delta) = 0;
    virtual void resetPending() = 0;
    virtual void apply() = 0;
    /// A count of 0 uses all that are carried.
    virtual void useEvAdd(int count) = 0;
};

class VitaminShelf : public Page {
public:
    using Page::Page;
    /// Slot 0 is the selected member.
    virtual void use(const QString& key, int slot) = 0;
};

/// The moves page and its combo editor.
class MoveBook : public Page {
public:
    using Page::Page;
    virtual void learn(const QString& name) = 0;
    virtual void forget(const QString& name) = 0;
    /// In upper case.
    virtual QString typeOf(const QString& name) const = 0;
    virtual void comboAdd(int moveIndex) = 0;
    virtual void comboRemove(int position) = 0;
    virtual void comboMove(int position, int by) = 0;
    virtual void comboClear() = 0;
    virtual void comboUndo() = 0;
    virtual void comboSave() = 0;
};

class HeldRack : public Page {
public:
    using Page::Page;
    virtual void requestBag() = 0;
    virtual void equip(qint64 itemId) = 0;
    virtual void remove(const QString& word) = 0;
};

class EvolutionChoice : public Page {
public:
    using Page::Page;
    virtual void request() = 0;
    /// The mode is "level" or "stone".
    virtual void evolve(int row, const QString& mode) = 0;
};

class IncubatorRoom : public Page {
public:
    using Page::Page;
    virtual void request() = 0;
    virtual void start(int slot, int itemId) = 0;
};

} // namespace velmo::manager
