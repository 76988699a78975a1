#pragma once

// Counts the times that SQLite sleeps to wait for a lock, in every database opened while this lives. Counting the
// waits, and not timing the frames, tells a frame that waited from one that a busy machine slowed down.
class LockWaits {
public:
    // SQLite's default way to the disk, with sleeps counted, becomes the default until this is destroyed. Every
    // database opened meanwhile must be closed by then.
    LockWaits();
    ~LockWaits();
    LockWaits(const LockWaits&) = delete;

    int Count() const;
};
