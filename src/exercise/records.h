// Learner record files (".scr"): the format (records_format.h), a learner's
// file on disk (records_store.h) and the record window's displays
// (records_display.h).
#pragma once

#include "exercise/record_words.h"
#include "exercise/records_display.h"
#include "exercise/records_format.h"
#include "exercise/records_store.h"
