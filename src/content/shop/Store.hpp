#pragma once

/// Publishes the products and the offers' rules, and opens the test store once the first scene has loaded.
void InstallStore();
