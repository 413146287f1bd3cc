#pragma once

#include <cstdlib>

#include "core/model/point_list.h"

namespace korvane {

// Finds nodes of a list by index without walking from the head every time: it remembers the
// last node it found or was told about and walks from whichever is nearest, that node, the head
// or the tail. A replay of records whose positions lie close together (undo of a cut, a paste)
// so costs one pass over the list, not one walk per record.
//
// After any change to the list the caller tells the seeker where it stands (Remember) or makes
// it forget (Forget); a remembered node must still be in the list at the index given.
template <class Record> class NodeSeeker {
public:
    using Node = typename TPointList<Record>::Node;

    explicit NodeSeeker(const TPointList<Record>& list) : list_(list) {}

    // The node at `index`, or nil when there is none.
    Node* At(int index) {
        const int count = list_.Count();
        if (index < 0 || index >= count) {
            return nullptr;
        }
        Node* node = list_.Head();
        int at = 0;
        if (count - 1 - index < index) {
            node = list_.Tail();
            at = count - 1;
        }
        if (known_ != nullptr && std::abs(knownIndex_ - index) < std::abs(at - index)) {
            node = known_;
            at = knownIndex_;
        }
        for (; at < index; ++at) {
            node = node->Next();
        }
        for (; at > index; --at) {
            node = node->Prev();
        }
        Remember(node, index);
        return node;
    }

    void Remember(Node* node, int index) {
        known_ = node;
        knownIndex_ = index;
    }
    void Forget() { known_ = nullptr; }

private:
    const TPointList<Record>& list_;
    Node* known_ = nullptr;
    int knownIndex_ = 0;
};

} // namespace korvane
