#pragma once
// Each runs one test class and returns its number of failures.

int RunLayoutTests(int argc, char* argv[]);
int RunDefinitionTextTests(int argc, char* argv[]);
int RunCommandTests(int argc, char* argv[]);
int RunSelectionTests(int argc, char* argv[]);
int RunListFileTests(int argc, char* argv[]);
int RunEndToEndTests(int argc, char* argv[]);
