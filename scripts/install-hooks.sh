#!/usr/bin/env bash
# Makes git run the project's hooks (scripts/hooks/) in this clone.
set -euo pipefail
cd "$(dirname "$0")/.." && git config core.hooksPath scripts/hooks && echo "git hooks: scripts/hooks"
