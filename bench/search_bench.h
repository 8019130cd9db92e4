#pragma once

// The search: how long building its index over every topic takes, and one keystroke's
// search over the whole guide (each prefix of typed queries, in each language, through
// the panel's Search object as the panel runs it). Prints its lines.
void searchBench();
