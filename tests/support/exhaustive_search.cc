/*
 * Finds the cheapest crossing by exhaustive search and checks a printed schedule against the rules
 * of the river. Two searches run Dijkstra's algorithm with the same relax step and frontier; one
 * node encoding tells every person apart, the other only counts how many of each time are across,
 * which keeps groups with many ties small. A recurrence covers a boat of two without any search.
 * The replay is independent of these and moves the passengers themselves.
 */
#include "support/exhaustive_search.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <queue>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using entry = std::pair<int64_t, size_t>;  // cost, node
using frontier =
    std::priority_queue<entry, std::vector<entry>, std::greater<entry>>;

// An improved node is pushed again and its older entry stays in the queue; the searches drop such
// an entry when its cost no longer equals best.
void relax(std::vector<int64_t>* best, frontier* queue, size_t node,
           int64_t cost) {
  if (cost < (*best)[node]) {
    (*best)[node] = cost;
    queue->push({cost, node});
  }
}

int popcount(unsigned bits) {
  int n = 0;
  // Each step clears the lowest set bit: 12 becomes 8, then 0, which counts 2.
  for (; bits != 0; bits &= bits - 1) ++n;
  return n;
}

int64_t slowest_of(const std::vector<int32_t>& times, unsigned group) {
  // Starting from 0 is right only for times that are not negative.
  int64_t slowest = 0;
  for (size_t i = 0; i < times.size(); ++i) {
    if ((group >> i & 1u) != 0) slowest = std::max<int64_t>(slowest, times[i]);
  }
  return slowest;
}

// A node of the count search: how many of each time are across, in mixed
// radix, times two, plus one when the boat is across.
struct count_space {
  std::vector<int> counts;
  std::vector<size_t> strides;

  explicit count_space(const std::vector<int>& c) : counts(c) {
    // Strides start at 2 because the lowest bit holds the boat's side. Counts {2, 1} give strides
    // 2 and 6 and a size of 12; one of each across with the boat far is node 2 + 6 + 1 = 9.
    size_t stride = 2;
    for (int count : counts) {
      strides.push_back(stride);
      stride *= static_cast<size_t>(count + 1);
    }
    strides.push_back(stride);
  }
  size_t size() const { return strides.back(); }
  int across(size_t node, size_t i) const {
    return static_cast<int>(node / strides[i] %
                            static_cast<size_t>(counts[i] + 1));
  }
};

// Calls visit(load) for every boat load: how many of each time board, each
// at most available[i], 1 to capacity in all.
void for_each_load(const std::vector<int>& available, int capacity,
                   const std::function<void(const std::vector<int>&)>& visit) {
  // Counts like an odometer with the first digit fastest. For available {2, 1} the loads are 1 0,
  // 2 0, 0 1, 1 1 and 2 1; the empty load is never visited, and the wrap back to it ends the loop.
  std::vector<int> load(available.size(), 0);
  for (;;) {
    size_t i = 0;
    while (i < load.size() && load[i] == available[i]) load[i++] = 0;
    if (i == load.size()) return;
    ++load[i];
    int aboard = 0;
    for (int n : load) aboard += n;
    if (aboard <= capacity) visit(load);
  }
}

}  // namespace

int64_t optimum_by_people(const std::vector<int32_t>& times, int capacity) {
  // Bit i stands for times[i]. The table doubles with each person: three people make 16 nodes.
  const unsigned everybody = (1u << times.size()) - 1;
  std::vector<int64_t> best(2u << times.size(), INT64_MAX);
  frontier queue;
  relax(&best, &queue, 0, 0);
  while (!queue.empty()) {
    const auto [cost, node] = queue.top();
    queue.pop();
    const unsigned across = static_cast<unsigned>(node >> 1);
    const bool boat_far = (node & 1u) != 0;
    if (cost != best[node]) continue;
    // No trip has a negative price, so the first finished node taken from the queue is the
    // cheapest.
    if (across == everybody) return cost;
    const unsigned side = boat_far ? across : everybody & ~across;
    // Walks all non-empty subsets of side downwards: for side 5 they are 5, 4 and 1.
    for (unsigned group = side; group != 0; group = (group - 1) & side) {
      if (popcount(group) > capacity) continue;
      const size_t next = ((across ^ group) << 1) | (boat_far ? 0u : 1u);
      relax(&best, &queue, next, cost + slowest_of(times, group));
    }
  }
  // The queue runs dry when no schedule exists, as for two people and a boat of one.
  return INT64_MAX;
}

int64_t optimum_by_counts(const std::vector<int32_t>& values,
                          const std::vector<int>& counts, int capacity) {
  const count_space space(counts);
  std::vector<int64_t> best(space.size(), INT64_MAX);
  frontier queue;
  relax(&best, &queue, 0, 0);
  // Everybody across with the boat bit clear; the goal is the node after it, since the last trip
  // leaves the boat far.
  const size_t everybody = space.size() - 2;
  while (!queue.empty()) {
    // Named copies, not a structured binding: the lambda below uses them.
    const int64_t cost = queue.top().first;
    const size_t node = queue.top().second;
    queue.pop();
    if (cost != best[node]) continue;
    if (node == everybody + 1) return cost;
    const bool boat_far = (node & 1u) != 0;
    std::vector<int> available;
    for (size_t i = 0; i < counts.size(); ++i) {
      const int across = space.across(node, i);
      available.push_back(boat_far ? across : counts[i] - across);
    }
    for_each_load(available, capacity, [&](const std::vector<int>& load) {
      size_t next = boat_far ? node - 1 : node + 1;
      int64_t slowest = 0;
      for (size_t i = 0; i < load.size(); ++i) {
        const size_t moved = static_cast<size_t>(load[i]) * space.strides[i];
        // No load exceeds what is available, so no digit carries into or borrows from its
        // neighbour.
        next = boat_far ? next - moved : next + moved;
        if (load[i] > 0) slowest = std::max<int64_t>(slowest, values[i]);
      }
      relax(&best, &queue, next, cost + slowest);
    });
  }
  return INT64_MAX;
}

int64_t optimum_for_two(const std::vector<int32_t>& t) {
  std::vector<int64_t> f(t.size() + 1);
  for (size_t n = 1; n <= t.size(); ++n) {
    if (n <= 2) {
      f[n] = t[n - 1];
    } else if (n == 3) {
      f[n] = int64_t{t[0]} + t[1] + t[2];
    } else {
      // Either the fastest escorts the slowest and returns, or the two fastest shuttle the two
      // slowest over. For 1 2 5 10, f[3] is 8 and f[4] is min(8 + 1 + 10, 2 + 1 + 4 + 10) = 17.
      f[n] = std::min(f[n - 1] + t[0] + t[n - 1],
                      f[n - 2] + t[0] + 2 * int64_t{t[1]} + t[n - 1]);
    }
  }
  return f[t.size()];
}

std::string replay_schedule(const trip_report& report,
                            const std::vector<int32_t>& times, int capacity) {
  std::multiset<int64_t> near(times.begin(), times.end());
  std::multiset<int64_t> far;
  bool boat_far = false;
  for (const printed_trip& trip : report.trips) {
    // The boat starts near, so the first trip must go forward and the directions must alternate.
    if (trip.forward == boat_far) return "the boat is on the other side";
    if (static_cast<int>(trip.times.size()) > capacity) return "overloaded";
    std::multiset<int64_t>& from = trip.forward ? near : far;
    std::multiset<int64_t>& to = trip.forward ? far : near;
    for (int64_t time : trip.times) {
      const auto person = from.find(time);
      if (person == from.end()) return "a passenger who is not there";
      // Erasing by iterator removes one person; erasing by value would take everyone with that
      // time.
      from.erase(person);
      to.insert(time);
    }
    boat_far = trip.forward;
  }
  return near.empty() ? "" : "people left behind";
}
