/*
 * Constructs and destroys an Application with no forms, checking nothing else.
 */
#include <gtest/gtest.h>

#include "platform/forms/forms.h"

TEST(Smoke, Builds) { korv::forms::Application app; }
