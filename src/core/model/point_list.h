#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <utility>
#include <vector>

namespace korvane {

// Counts and indexes are 32-bit signed throughout Korvane, so no list holds more entries; long
// before that, the memory the system can give is the limit.
inline constexpr int kMaxListEntries = std::numeric_limits<int>::max();

// A doubly linked list of records with a cursor that remembers the last indexed access, so
// that a pass of Get calls in rising (or falling) index order costs one step per call.
//
// Storage: nodes come from blocks that the list allocates as it grows, and a removed node's
// slot is kept for the next one; the blocks go back when the list becomes empty. A million
// points so cost a million records and two pointers each, without an allocator header and an
// allocator call per point, while Node* stays stable as the callers' walks need.
//
// Ownership: the list owns its nodes and each node holds its record by value. Add and Insert
// take a record in; Remove hands it back, and from then on the caller owns it (drops it, or
// keeps it to put it elsewhere). Only Add and Insert create nodes and only Remove, RemoveNode
// and the destructor destroy them, so a Node* taken from Head, NodeAt or Next stays valid
// until that very node is removed; MoveBefore only relinks.
//
// Cursor contract: Insert, MoveBefore and a Remove elsewhere than at the cursor leave
// CursorIndex out of step with the list (Remove moves the cursor to a neighbour and counts
// CursorIndex down by one whatever it was). Callers call ResetCursor before a pass of Get calls
// that follows any change, and at the start of every independent pass.
template <class Record> class TPointList {
public:
    class Node {
    public:
        Record& Item() { return item_; }
        const Record& Item() const { return item_; }
        Node* Prev() const { return prev_; }
        Node* Next() const { return next_; }

    private:
        friend class TPointList;
        explicit Node(Record item) : item_(std::move(item)) {}
        Record item_;
        Node* prev_ = nullptr;
        Node* next_ = nullptr;
    };

    TPointList() = default;
    TPointList(const TPointList&) = delete;
    TPointList& operator=(const TPointList&) = delete;
    ~TPointList() {
        for (Node* node = head_; node != nullptr;) {
            Node* next = node->next_;
            node->~Node();
            node = next;
        }
    }

    Node* Head() const { return head_; }
    Node* Tail() const { return tail_; }
    Node* Cursor() const { return cursor_; }
    int Count() const { return count_; }
    int CursorIndex() const { return cursorIndex_; }

    // How many entries the list takes before Add and Insert fail: by default as many as the
    // counts reach, so that only the memory limits it. A test sets fewer to stand in for the
    // memory running out.
    int Capacity() const { return capacity_; }
    void SetCapacity(int entries) { capacity_ = entries; }

    // Appends the record. Fails, changing nothing, when memory runs out (or the capacity is reached).
    bool Add(Record item) {
        Node* node = NewNode(std::move(item));
        if (node == nullptr) {
            return false;
        }
        if (head_ == nullptr) {
            head_ = tail_ = cursor_ = node;
        } else {
            tail_->next_ = node;
            node->prev_ = tail_;
            tail_ = node;
        }
        ++count_;
        return true;
    }

    // Inserts the record so that it gets position `index` (0 <= index <= Count). The cursor
    // stays where it was, even on an empty list, where it stays nil.
    bool Insert(int index, Record item) {
        if (index < 0 || index > count_) {
            return false;
        }
        Node* node = NewNode(std::move(item));
        if (node == nullptr) {
            return false;
        }
        Node* before = index > 0 ? NodeAt(index - 1) : nullptr;
        if (before == nullptr) {
            node->next_ = head_;
            if (head_ != nullptr) {
                head_->prev_ = node;
            } else {
                tail_ = node;
            }
            head_ = node;
        } else {
            node->prev_ = before;
            node->next_ = before->next_;
            if (before->next_ != nullptr) {
                before->next_->prev_ = node;
            } else {
                tail_ = node;
            }
            before->next_ = node;
        }
        ++count_;
        return true;
    }

    // Insert for a caller that walks the nodes itself: the new node goes directly before
    // `before`, or at the end when `before` is nil. The cursor stays where it was. Returns the
    // new node, or nil (nothing changed) when the list is full or memory runs out.
    Node* InsertBefore(Node* before, Record item) {
        Node* node = NewNode(std::move(item));
        if (node == nullptr) {
            return nullptr;
        }
        if (before == nullptr) {
            node->prev_ = tail_;
            if (tail_ != nullptr) {
                tail_->next_ = node;
            } else {
                head_ = node;
            }
            tail_ = node;
            if (cursor_ == nullptr) {
                cursor_ = node;
                cursorIndex_ = 0;
            }
        } else {
            node->next_ = before;
            node->prev_ = before->prev_;
            if (before->prev_ != nullptr) {
                before->prev_->next_ = node;
            } else {
                head_ = node;
            }
            before->prev_ = node;
        }
        ++count_;
        return node;
    }

    // Unlinks the node at `index` and hands its record back; nothing when there is none.
    std::optional<Record> Remove(int index) {
        Node* node = NodeAt(index);
        if (node == nullptr) {
            return std::nullopt;
        }
        return RemoveNode(node);
    }

    // Remove for a caller that walks the nodes itself: the same unlinking and cursor rules,
    // without a walk to find the node. The node must belong to this list.
    Record RemoveNode(Node* node) {
        if (node->prev_ == nullptr && node->next_ == nullptr) {
            head_ = tail_ = cursor_ = nullptr;
            cursorIndex_ = 0;
        } else if (node->prev_ == nullptr) {
            head_ = node->next_;
            head_->prev_ = nullptr;
            cursor_ = head_;
            cursorIndex_ = 0;
        } else if (node->next_ == nullptr) {
            tail_ = node->prev_;
            tail_->next_ = nullptr;
            cursor_ = tail_;
            --cursorIndex_;
        } else {
            node->prev_->next_ = node->next_;
            node->next_->prev_ = node->prev_;
            cursor_ = node->prev_;
            --cursorIndex_;
        }
        Record item = std::move(node->item_);
        FreeNode(node);
        --count_;
        if (count_ == 0) {
            ReleaseBlocks();
        }
        return item;
    }

    // The record at `index`, walking there from the cursor and leaving the cursor on it;
    // nullptr (cursor unchanged) when the walk runs off the list.
    Record* Get(int index) {
        Node* node = cursor_;
        int nodeIndex = cursorIndex_;
        while (node != nullptr && nodeIndex < index) {
            node = node->next_;
            ++nodeIndex;
        }
        while (node != nullptr && nodeIndex > index) {
            node = node->prev_;
            --nodeIndex;
        }
        if (node == nullptr) {
            return nullptr;
        }
        cursor_ = node;
        cursorIndex_ = nodeIndex;
        return &node->item_;
    }

    // Relinks `node` directly before `before`, or as the last node when `before` is nil.
    // Moving a node before itself, or within a list of fewer than two nodes, changes nothing.
    void MoveBefore(Node* node, Node* before) {
        if (node == nullptr || node == before || count_ < 2) {
            return;
        }
        if (node->prev_ == nullptr) {
            head_ = node->next_;
            head_->prev_ = nullptr;
        } else if (node->next_ == nullptr) {
            tail_ = node->prev_;
            tail_->next_ = nullptr;
        } else {
            node->prev_->next_ = node->next_;
            node->next_->prev_ = node->prev_;
        }
        node->prev_ = node->next_ = nullptr;
        if (before == nullptr) {
            node->prev_ = tail_;
            tail_->next_ = node;
            tail_ = node;
        } else if (before == head_) {
            node->next_ = head_;
            head_->prev_ = node;
            head_ = node;
        } else {
            node->prev_ = before->prev_;
            node->next_ = before;
            before->prev_->next_ = node;
            before->prev_ = node;
        }
    }

    void ResetCursor() {
        cursor_ = head_;
        cursorIndex_ = 0;
    }

    void RecomputeTail() {
        Node* node = head_;
        while (node != nullptr && node->next_ != nullptr) {
            node = node->next_;
        }
        tail_ = node;
    }

    // The node at `index`, or nil when the list is shorter (or the index negative). The walk
    // starts at the nearer end, so taking the last node costs one step.
    Node* NodeAt(int index) const {
        if (index < 0 || index >= count_) {
            return nullptr;
        }
        Node* node = nullptr;
        if (index <= count_ / 2) {
            node = head_;
            for (int i = 0; i < index; ++i) {
                node = node->next_;
            }
        } else {
            node = tail_;
            for (int i = count_ - 1; i > index; --i) {
                node = node->prev_;
            }
        }
        return node;
    }

    // Moves the run that starts at `first` and ends just before `stop` (or at the end of the
    // list) one node at a time before `before`, keeping its order. True when a node moved.
    bool MoveRunBefore(Node* first, Node* stop, Node* before) {
        bool moved = false;
        // A run that contains `before` would go round in circles; no run is longer than the list.
        int budget = count_;
        for (Node* node = first; node != nullptr && node != stop && budget > 0; --budget) {
            Node* next = node->next_;
            if (node != before) {
                MoveBefore(node, before);
                moved = true;
            }
            node = next;
        }
        return moved;
    }

    // Starting at `last` and going backwards, moves each node before `anchor` until `anchor`
    // is reached: the run between them ends up directly before `anchor`, reversed.
    bool ReverseRunBefore(Node* anchor, Node* last) {
        if (anchor == nullptr) {
            return false;
        }
        bool moved = false;
        for (Node* node = last; node != nullptr && node != anchor;) {
            Node* previous = node->prev_;
            MoveBefore(node, anchor);
            moved = true;
            node = previous;
        }
        return moved;
    }

    // Walks the records in list order without touching the cursor.
    template <class NodePtr, class Value> class BasicIterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Record;
        using difference_type = std::ptrdiff_t;
        using pointer = Value*;
        using reference = Value&;

        BasicIterator() = default;
        explicit BasicIterator(NodePtr node) : node_(node) {}
        reference operator*() const { return node_->Item(); }
        pointer operator->() const { return &node_->Item(); }
        BasicIterator& operator++() {
            node_ = node_->Next();
            return *this;
        }
        BasicIterator operator++(int) {
            BasicIterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const BasicIterator& a, const BasicIterator& b) { return a.node_ == b.node_; }

    private:
        NodePtr node_ = nullptr;
    };
    using iterator = BasicIterator<Node*, Record>;
    using const_iterator = BasicIterator<const Node*, const Record>;

    iterator begin() { return iterator(head_); }
    iterator end() { return iterator(); }
    const_iterator begin() const { return const_iterator(head_); }
    const_iterator end() const { return const_iterator(); }

private:
    // A node's storage; while the node is free, the link to the next free slot.
    union Slot {
        Slot* nextFree;
        alignas(Node) unsigned char bytes[sizeof(Node)];
    };
    static constexpr std::size_t kFirstBlockSlots = 32;
    static constexpr std::size_t kLargestBlockSlots = 8192;

    Node* NewNode(Record item) {
        if (count_ >= capacity_) {
            return nullptr;
        }
        Slot* slot = freeSlots_;
        if (slot != nullptr) {
            freeSlots_ = slot->nextFree;
        } else {
            if (unusedSlotsLeft_ == 0 && !AddBlock()) {
                return nullptr;
            }
            slot = unusedSlots_++;
            --unusedSlotsLeft_;
        }
        return new (slot->bytes) Node(std::move(item));
    }

    void FreeNode(Node* node) {
        node->~Node();
        Slot* slot = reinterpret_cast<Slot*>(node);
        slot->nextFree = freeSlots_;
        freeSlots_ = slot;
    }

    // Each block as large as the list is long so far, so a short list takes little and a long
    // one few blocks.
    bool AddBlock() {
        const std::size_t slotCount =
            std::clamp(static_cast<std::size_t>(count_), kFirstBlockSlots, kLargestBlockSlots);
        std::unique_ptr<Slot[]> block(new (std::nothrow) Slot[slotCount]);
        if (!block) {
            return false;
        }
        try {
            blocks_.push_back(std::move(block));
        } catch (const std::bad_alloc&) {
            return false;
        }
        unusedSlots_ = blocks_.back().get();
        unusedSlotsLeft_ = slotCount;
        return true;
    }

    void ReleaseBlocks() {
        blocks_.clear();
        freeSlots_ = nullptr;
        unusedSlots_ = nullptr;
        unusedSlotsLeft_ = 0;
    }

    std::vector<std::unique_ptr<Slot[]>> blocks_;
    Slot* freeSlots_ = nullptr;
    Slot* unusedSlots_ = nullptr; // the rest of the last block, never used yet
    std::size_t unusedSlotsLeft_ = 0;
    int capacity_ = kMaxListEntries;
    Node* head_ = nullptr;
    Node* tail_ = nullptr;
    Node* cursor_ = nullptr;
    int count_ = 0;
    int cursorIndex_ = 0;
};

} // namespace korvane
