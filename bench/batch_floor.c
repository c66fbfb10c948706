/* The floor of a greedy batch: what a plain C program costs that reads the
   same group lines, plans them by the same greedy rule and writes the same
   JSON objects, byte for byte, as river_crossing --batch.  It takes only
   what a benchmark gives it: lines of a capacity of 2 or more and 1 to
   max_people times, nothing else; it checks nothing and refuses nothing.

   It reads with read into a large buffer, parses with a hand loop, prices
   each cycle from how many people are left on the near side (at the start
   of a cycle they are always the fastest), and writes numbers from a table
   of digit pairs into a large buffer that goes out with write. */

#include <stdint.h>
#include <string.h>
#include <unistd.h>

enum { max_people = 1000 };

static char in_buf[1 << 20];
static int in_used;
static int in_at;
static int in_ended;

/* Room for the largest object of max_people with a margin; the buffer goes
   out whenever less than that is left. */
enum { out_size = 4 << 20, out_margin = 1 << 20 };
static char out_buf[out_size];
static char* out_at = out_buf;

static void flush_out(void) {
  const char* at = out_buf;
  while (at < out_at) {
    const ssize_t n = write(1, at, (size_t)(out_at - at));
    if (n <= 0) _exit(3);
    at += n;
  }
  out_at = out_buf;
}

static const char digit_pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536"
    "37383940414243444546474849505152535455565758596061626364656667686970717273"
    "7475767778798081828384858687888990919293949596979899";

/* How many digits v has. */
static int digit_count(uint64_t v) {
  for (int n = 1;; n += 4) {
    if (v < 10) return n;
    if (v < 100) return n + 1;
    if (v < 1000) return n + 2;
    if (v < 10000) return n + 3;
    v /= 10000;
  }
}

/* Writes a number that is not negative, two digits at a time from the
   last, straight into place. */
static void put_number(uint64_t v) {
  char* end = out_at + digit_count(v);
  char* at = end;
  while (v >= 100) {
    const char* pair = digit_pairs + 2 * (v % 100);
    v /= 100;
    *--at = pair[1];
    *--at = pair[0];
  }
  if (v >= 10) {
    *--at = digit_pairs[2 * v + 1];
    *--at = digit_pairs[2 * v];
  } else {
    *--at = (char)('0' + v);
  }
  out_at = end;
}

#define PUT(text)                           \
  do {                                      \
    memcpy(out_at, text, sizeof text - 1);  \
    out_at += sizeof text - 1;              \
  } while (0)

/* Makes sure a whole line is in the buffer from in_at, reading more as
   needed; returns 0 at the end of the input. */
static int fill_line(void) {
  for (;;) {
    const char* nl = memchr(in_buf + in_at, '\n', (size_t)(in_used - in_at));
    if (nl != NULL) return 1;
    if (in_ended) return in_at < in_used;
    memmove(in_buf, in_buf + in_at, (size_t)(in_used - in_at));
    in_used -= in_at;
    in_at = 0;
    const ssize_t n = read(0, in_buf + in_used, sizeof in_buf - (size_t)in_used);
    if (n <= 0) {
      in_ended = 1;
    } else {
      in_used += (int)n;
    }
  }
}

static int32_t given[max_people];
static int32_t times[max_people];
static int32_t places[max_people];

/* Reads one line: the capacity and the times; returns the number of times. */
static int read_line(int32_t* capacity) {
  const char* at = in_buf + in_at;
  const char* end = in_buf + in_used;
  int count = -1;
  while (at < end && *at != '\n') {
    while (*at == ' ') ++at;
    if (*at == '\n') break;
    int32_t v = 0;
    while (*at >= '0' && *at <= '9') v = v * 10 + (*at++ - '0');
    if (count < 0) {
      *capacity = v;
    } else {
      given[count] = v;
    }
    ++count;
  }
  if (at < end) ++at;
  in_at = (int)(at - in_buf);
  return count;
}

/* The selection sort of the program, which is not stable: equal times come
   out in its order, and the output names people by it. */
static void sort_group(int n) {
  for (int k = 0; k < n; ++k) {
    times[k] = given[k];
    places[k] = k;
  }
  for (int p = 0; p + 1 < n; ++p) {
    int smallest = p;
    int32_t least = times[p];
    for (int q = p + 1; q < n; ++q) {
      if (times[q] < least) {
        least = times[q];
        smallest = q;
      }
    }
    if (smallest != p) {
      const int32_t t = times[p];
      times[p] = times[smallest];
      times[smallest] = t;
      const int32_t w = places[p];
      places[p] = places[smallest];
      places[smallest] = w;
    }
  }
}

static int64_t clock_now;
static int trip_count;

static void begin_trip(int go) {
  if (trip_count++ > 0) PUT(", ");
  if (go) {
    PUT("{\"direction\": \"go\", \"people\": [");
  } else {
    PUT("{\"direction\": \"return\", \"people\": [");
  }
}

static void name(int rank, int first) {
  if (!first) PUT(", ");
  put_number((uint64_t)places[rank] + 1);
}

static void end_trip(int32_t duration) {
  clock_now += duration;
  PUT("], \"duration\": ");
  put_number((uint64_t)duration);
  PUT(", \"clock\": ");
  put_number((uint64_t)clock_now);
  PUT("}");
}

static void trip_back(int rank) {
  begin_trip(0);
  name(rank, 1);
  end_trip(times[rank]);
}

/* The escort cycle from n people on the near side: the fastest takes the
   slowest c - 1 across and comes back, up to c times.  Returns the cost,
   and writes the trips when asked. */
static int64_t escort(int n, int c, int emit) {
  int64_t cost = 0;
  for (int trip = 0; trip < c; ++trip) {
    const int others = n - 1 < c - 1 ? n - 1 : c - 1;
    cost += times[n - 1];
    if (emit) {
      begin_trip(1);
      name(0, 1);
      for (int k = 0; k < others; ++k) name(n - 1 - k, 0);
      end_trip(times[n - 1]);
    }
    n -= others;
    if (n == 1) return cost;
    cost += times[0];
    if (emit) trip_back(0);
  }
  return cost;
}

/* The shuttle cycle from n > c people on the near side.  The near side is
   always the ranks below p and the slow block from c up to k. */
static int64_t shuttle(int n, int c, int emit) {
  int64_t cost = times[c - 1];
  if (emit) {
    begin_trip(1);
    for (int r = 0; r < c; ++r) name(r, r == 0);
    end_trip(times[c - 1]);
  }
  int p = 0;
  int k = n;
  for (int j = 0; j < c; ++j) {
    cost += times[p];
    if (emit) trip_back(p);
    ++p;
    if (j == c - 1) break;
    const int slow = k - c < c ? k - c : c;
    const int fast = c - slow < p ? c - slow : p;
    const int32_t price = slow > 0 ? times[k - 1] : times[p - 1];
    cost += price;
    if (emit) {
      begin_trip(1);
      for (int s = 0; s < slow; ++s) name(k - 1 - s, s == 0);
      for (int f = 0; f < fast; ++f) name(p - 1 - f, slow == 0 && f == 0);
      end_trip(price);
    }
    k -= slow;
    p -= fast;
    if (p == 0 && k == c) break;
  }
  return cost;
}

/* A cycle that does not finish moves c (c - 1) people for good, whichever
   plan it is, and leaves the fastest on the near side; the plans finish in
   the same cycle, and from c or fewer people both are one trip, a tie. */
static void plan(int n, int c) {
  clock_now = 0;
  trip_count = 0;
  for (;;) {
    if (n <= c) {
      escort(n, c, 1);
      return;
    }
    if (escort(n, c, 0) <= shuttle(n, c, 0)) {
      escort(n, c, 1);
    } else {
      shuttle(n, c, 1);
    }
    if (n <= c * (c - 1) + 1) return;
    n -= c * (c - 1);
  }
}

int main(void) {
  int64_t line = 0;
  while (fill_line()) {
    int32_t capacity = 0;
    const int n = read_line(&capacity);
    ++line;
    sort_group(n);
    PUT("{\"line\": ");
    put_number((uint64_t)line);
    PUT(", \"capacity\": ");
    put_number((uint64_t)capacity);
    PUT(", \"times\": [");
    for (int k = 0; k < n; ++k) {
      if (k > 0) PUT(", ");
      put_number((uint64_t)given[k]);
    }
    PUT("], \"plan\": \"greedy\", \"trips\": [");
    plan(n, capacity < n ? capacity : n);
    PUT("], \"total\": ");
    put_number((uint64_t)clock_now);
    PUT("}\n");
    if (out_at - out_buf > out_size - out_margin) flush_out();
  }
  flush_out();
  return 0;
}
