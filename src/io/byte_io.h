// The two ends that the program's bytes pass through: a source that it reads
// and a sink that it writes.  The program runs them on file descriptors, the
// tests on memory.  Neither has a key function, so that a class built with
// RTTI can implement one that was built without it.

#ifndef RIVER_CROSSING_IO_BYTE_IO_H_
#define RIVER_CROSSING_IO_BYTE_IO_H_

#include <cstdint>

// Where input comes from.
class byte_source {
 public:
  // Reads up to size bytes into data.  Returns how many were read, 0 at the
  // end of the input, or -1 with the system's reason in *error.  A source
  // that does not say otherwise is empty.
  virtual int32_t read_some(char* /*data*/, int32_t /*size*/, int* /*error*/) {
    return 0;
  }
  // Moves the read position count bytes back, so that whoever reads the same
  // file next gets them.  Returns false where that cannot be done (a pipe).
  virtual bool seek_back(int32_t /*count*/) { return false; }

 protected:
  ~byte_source() = default;
};

// Where output goes.
class byte_sink {
 public:
  // Writes up to size bytes of data.  Returns how many were taken, or -1
  // with the system's reason in *error.  A sink that does not say
  // otherwise takes nothing, which the output reports as a failure.
  virtual int32_t write_some(const char* /*data*/, int32_t /*size*/,
                             int* /*error*/) {
    return 0;
  }

 protected:
  ~byte_sink() = default;
};

#endif  // RIVER_CROSSING_IO_BYTE_IO_H_
