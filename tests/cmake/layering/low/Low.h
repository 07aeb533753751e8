/*
 * Declares a single free function that takes nothing and returns an int.
 */
#pragma once

int Low();
