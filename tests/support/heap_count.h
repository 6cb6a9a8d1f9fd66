// Counts the blocks that this thread takes from the heap while one of these lives, through the
// address sanitiser's hooks, so that every allocation counts: `new`, `malloc` and the libraries'.
#pragma once

namespace ostrel {

class HeapCount {
 public:
  HeapCount();
  ~HeapCount();
  HeapCount(const HeapCount&) = delete;
  HeapCount& operator=(const HeapCount&) = delete;

  int Blocks() const { return _blocks; }

 private:
  int _blocks = 0;
};

}  // namespace ostrel
