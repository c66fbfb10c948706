// Whole dialogues, input and byte-exact output, shared by the in-process test
// and the tests that run the built program.  Outputs use "\n" line ends.

#ifndef RIVER_CROSSING_TESTS_SUPPORT_DIALOGUE_CASES_H_
#define RIVER_CROSSING_TESTS_SUPPORT_DIALOGUE_CASES_H_

// The prompts are joined with the trip lines by literal concatenation, so each expected output is
// one string. The input is not echoed: a prompt is followed directly by the line feed that opens
// the next piece of output.
#define ASK_PEOPLE "Enter number of people: "
#define ASK_CAPACITY "\nCapacity of boat: "
#define ASK_TIMES "\nEnter time:\n"
// All three prompts and the line feed that precedes the first trip. Cases that fail while the
// times are read list the prompts singly instead, because their error message brings its own line
// feed.
#define ASK_ALL ASK_PEOPLE ASK_CAPACITY ASK_TIMES "\n"
// Closes the last trip line, which is why that line has no "\n" of its own in the cases. The
// argument is turned into text, not evaluated, so -2 and 6442450941 need no integer type.
#define TOTAL(n) "\n\nMinimum time required: " #n "\n\n"

// One run of the program: what is typed, what must be printed and how it ends.
struct dialogue_case {
  const char* name;
  const char* input;
  const char* output;
  // 0 also covers the refusal of a boat for one; 1 goes with the error messages.
  int status;
};

// The trips of the greedy plan, passengers in boarding order: a "Go" line has a space after each
// time, a "Return" line has none at its end. Each total is the sum of the slowest times aboard, so
// the case with times 1 2 11 13 16 and capacity 3 gives 16 + 1 + 11 = 28, where the shortest
// crossing below takes 23. The case with 0 people and capacity 1 fixes an order: the capacity of
// one is refused before the people count is found out of range.
inline constexpr dialogue_case dialogue_cases[] = {
    {"four people, capacity 2", "4\n2\n1 2 5 10\n",
     ASK_ALL "Go: 1 2 \nReturn: 1\nGo: 10 5 \nReturn: 2\nGo: 1 2 " TOTAL(17),
     0},
    {"times one per line", "4\n2\n1\n2\n5\n10\n",
     ASK_ALL "Go: 1 2 \nReturn: 1\nGo: 10 5 \nReturn: 2\nGo: 1 2 " TOTAL(17),
     0},
    {"everything on one line, tabs and CRLF", "4 2\t1 2\r\n5 10\r\n",
     ASK_ALL "Go: 1 2 \nReturn: 1\nGo: 10 5 \nReturn: 2\nGo: 1 2 " TOTAL(17),
     0},
    {"two people", "2\n2\n8 3\n", ASK_ALL "Go: 3 8 " TOTAL(8), 0},
    {"capacity equal to people", "3\n3\n4 1 7\n", ASK_ALL "Go: 1 7 4 " TOTAL(7),
     0},
    {"greedy total above the optimum", "5\n3\n1 2 11 13 16\n",
     ASK_ALL "Go: 1 16 13 \nReturn: 1\nGo: 1 11 2 " TOTAL(28), 0},
    {"shuttle wins with capacity 3", "7\n3\n1 3 6 8 12 15 20\n",
     ASK_ALL
     "Go: 1 3 6 \nReturn: 1\nGo: 20 15 12 \nReturn: 3\nGo: 8 3 1 " TOTAL(38),
     0},
    {"equal times print alike", "6\n2\n3 1 4 1 5 9\n",
     ASK_ALL "Go: 1 1 \nReturn: 1\nGo: 9 5 \nReturn: 1\nGo: 1 1 \nReturn: 1\n"
             "Go: 4 3 \nReturn: 1\nGo: 1 1 " TOTAL(20),
     0},
    {"all times equal", "5\n2\n1 1 1 1 1\n",
     ASK_ALL "Go: 1 1 \nReturn: 1\nGo: 1 1 \nReturn: 1\nGo: 1 1 \nReturn: 1\n"
             "Go: 1 1 " TOTAL(7),
     0},
    {"negative and zero times", "3\n2\n0 -5 +3\n",
     ASK_ALL "Go: -5 3 \nReturn: -5\nGo: -5 0 " TOTAL(-2), 0},
    {"capacity 1 reads no times", "3\n1\n5 6 7\n",
     ASK_PEOPLE ASK_CAPACITY
     "\nNo solution. Becuase,boat capacity is only one.\n",
     0},
    {"capacity 1 with a people count out of range", "0\n1\n",
     ASK_PEOPLE ASK_CAPACITY
     "\nNo solution. Becuase,boat capacity is only one.\n",
     0},
    {"capacity above people", "3\n5\n4 1 7\n", ASK_ALL "Go: 1 7 4 " TOTAL(7),
     0},
    {"one person", "1\n2\n42\n", ASK_ALL "Go: 42 " TOTAL(42), 0},
    {"total beyond 32 bits", "3\n2\n2147483647 2147483647 2147483647\n",
     ASK_ALL "Go: 2147483647 2147483647 \nReturn: 2147483647\n"
             "Go: 2147483647 2147483647 " TOTAL(6442450941),
     0},
    {"a word for the people", "abc\n",
     ASK_PEOPLE "\nError: the number of people is not a whole number.\n", 1},
    {"a time out of range", "2\n2\n1 2147483648\n",
     ASK_PEOPLE ASK_CAPACITY ASK_TIMES
     "\nError: time 2 of 2 is out of range; it must be from -2147483648 to "
     "2147483647.\n",
     1},
    {"input ends before the times", "4\n2\n1 2\n",
     ASK_PEOPLE ASK_CAPACITY ASK_TIMES
     "\nError: the input ended before time 3 of 4.\n",
     1},
};

// Dialogues of a shortest crossing.  The prompts, refusals and messages are
// those of the greedy plan; only the trips, and the range of times, differ.
inline constexpr dialogue_case shortest_dialogue_cases[] = {
    {"below the greedy total", "5\n3\n1 2 11 13 16\n",
     ASK_ALL
     "Go: 1 2 \nReturn: 1\nGo: 16 13 11 \nReturn: 2\nGo: 1 2 " TOTAL(23),
     0},
    {"a boat of two, as the greedy plan", "4\n2\n1 2 5 10\n",
     ASK_ALL "Go: 1 2 \nReturn: 1\nGo: 10 5 \nReturn: 2\nGo: 1 2 " TOTAL(17),
     0},
    {"escorts fastest up, then the others slowest down",
     "7\n3\n1 3 6 8 12 15 20\n",
     ASK_ALL
     "Go: 1 3 6 \nReturn: 1\nGo: 20 15 12 \nReturn: 3\nGo: 1 3 8 " TOTAL(38),
     0},
    {"zero times, with the ties of a shortest plan", "3\n2\n0 5 0\n",
     ASK_ALL "Go: 0 0 \nReturn: 0\nGo: 5 \nReturn: 0\nGo: 0 0 " TOTAL(5), 0},
    {"capacity above people", "3\n5\n4 1 7\n", ASK_ALL "Go: 1 7 4 " TOTAL(7),
     0},
    {"one person", "1\n2\n42\n", ASK_ALL "Go: 42 " TOTAL(42), 0},
    {"capacity 1 reads no times", "3\n1\n5 6 7\n",
     ASK_PEOPLE ASK_CAPACITY
     "\nNo solution. Becuase,boat capacity is only one.\n",
     0},
    {"a negative time", "3\n2\n1 -1 3\n",
     ASK_PEOPLE ASK_CAPACITY ASK_TIMES
     "\nError: time 2 of 3 is out of range; it must be from 0 to "
     "2147483647.\n",
     1},
    {"a word for a time", "2\n2\n1 x\n",
     ASK_PEOPLE ASK_CAPACITY ASK_TIMES
     "\nError: time 2 of 2 is not a whole number.\n",
     1},
};

#endif  // RIVER_CROSSING_TESTS_SUPPORT_DIALOGUE_CASES_H_
