#pragma once
// The component reference for level authors (docs/components.md): every registered component
// with the purpose line of its class's header comment, its base class, each field with its
// kind and default, and the methods event bindings may call; then the records those fields
// hold. Written by quirk-docs (scripts/docs) from the field tables and the headers under
// `sourceRoot`, and checked against the committed file by the tests.

#include <filesystem>
#include <string>
#include <vector>

/// The reference as Markdown. Call RegisterAllComponents first; a world must be current (the
/// defaults come from inert template objects). `problems` gets one line for each registered
/// class whose header or purpose line cannot be found.
std::string ComponentReference(const std::filesystem::path& sourceRoot, std::vector<std::string>& problems);
