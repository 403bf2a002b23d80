#!/usr/bin/env bash
# scripts/release refuses, before it builds anything, a tree that is not exactly its commit and a HEAD whose
# vX.Y.Z tag is not the project's version; and it accepts a clean tree, ignored build output beside it and a
# HEAD tagged with the version (run with --check, which stops where the build would begin).
#
#   refusals_test.sh SOURCE_DIR
#
# Each case runs in a clone of SOURCE_DIR's repository whose scripts/release, scripts/common.sh and
# .gitignore are those of SOURCE_DIR's work tree (so that uncommitted work on them is what is tested) and
# whose project() declares version 3.4.5. dist/ holds a previous release's file. After each case: dist/ is as
# it was, no file appeared in the clone or in TMPDIR, and none of the build and install tools ran (each is
# replaced by a tripwire on the PATH that notes its call and fails). Exit code 77 when git is missing or
# SOURCE_DIR is no git checkout (as when it is built from the source tarball): skipped.
set -uo pipefail

source_dir=$(cd "$1" && pwd)
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

if ! command -v git >/dev/null; then
    echo "SKIP: git is not installed" >&2
    exit 77
fi
if [[ $(git -C "$source_dir" rev-parse --show-toplevel 2>/dev/null) != "$source_dir" ]]; then
    echo "SKIP: $source_dir is not a git checkout" >&2
    exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/corvalen-release-test.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The clones' commits and tags, whatever the user's own git settings.
export GIT_AUTHOR_NAME=test GIT_AUTHOR_EMAIL=test@example.invalid
export GIT_COMMITTER_NAME=test GIT_COMMITTER_EMAIL=test@example.invalid
git_in() { # DIR GIT_ARGUMENT...
    git -C "$1" -c commit.gpgSign=false -c tag.gpgSign=false "${@:2}"
}

# The repository every case starts from.
base=$work/base
git clone --quiet --shared "$source_dir" "$base" || exit 1
for file in scripts/release scripts/common.sh .gitignore; do
    cp "$source_dir/$file" "$base/$file" || exit 1
done
sed -i 's/^project(Corvalen VERSION [0-9.]*/project(Corvalen VERSION 3.4.5/' "$base/CMakeLists.txt"
grep -q '^project(Corvalen VERSION 3\.4\.5[ )]' "$base/CMakeLists.txt" ||
    { echo "FAIL: project() in CMakeLists.txt does not read 'project(Corvalen VERSION X.Y.Z ...'" >&2 && exit 1; }
git_in "$base" add scripts/release scripts/common.sh .gitignore CMakeLists.txt
git_in "$base" commit --quiet -m "The release script under test, at version 3.4.5" || exit 1

# Stand-ins for everything that builds, packs or installs: a call is noted in the file TRIPPED.
tripwires=$work/tripwires
mkdir "$tripwires"
for tool in cmake cpack ninja gzip tar lintian makensis apt-get sudo; do
    printf '#!/bin/sh\necho "%s $*" >>"%s"\nexit 1\n' "$tool" "$work/tripped" >"$tripwires/$tool"
    chmod +x "$tripwires/$tool"
done

# The cases' changes to their clone, made in it.
clean() { :; }
ignored_output() { mkdir build-pkg && echo 'CMAKE_PROJECT_VERSION:STATIC=3.4.5' >build-pkg/CMakeCache.txt; }
tagged_version() { git_in . tag -a -m 'Corvalen 3.4.5' v3.4.5; }
version_tagged_elsewhere() { git_in . tag v3.4.5 HEAD~1 && git_in . tag nightly; }
modified() { echo 'one more line' >>README.md; }
staged() { echo 'one more line' >>README.md && git_in . add README.md; }
staged_new_file() { echo 'notes' >NOTES && git_in . add NOTES; }
deleted() { rm LICENSE; }
untracked() { echo 'notes' >notes.txt; }
untracked_in_new_directory() { mkdir docs/drafts && echo 'draft' >docs/drafts/release.md; }
tagged_other_version() { git_in . tag v3.4.6; }
tagged_version_and_another() { git_in . tag v3.4.5 && git_in . tag -a -m 'Corvalen 3.5.0' v3.5.0; }

# name | arguments | exit status | the output (its lines joined by spaces) must match
cases=(
    "clean|--check|0|^release: ready: corvalen 3\.4\.5 can be released from HEAD \([0-9a-f]+, not tagged v3\.4\.5\) $"
    "ignored_output|--check|0|^release: ready: corvalen 3\.4\.5 can be released from HEAD"
    "tagged_version|--check|0|^release: ready: corvalen 3\.4\.5 can be released from the tag v3\.4\.5 $"
    "version_tagged_elsewhere|--check|0|^release: note: v3\.4\.5 tags another commit.* release: ready: corvalen 3\.4\.5 can be released from HEAD"
    "modified||1|^release: refused: the work tree is not clean \(changed and not committed: README\.md\)"
    "staged||1|^release: refused: the work tree is not clean \(changed and not committed: README\.md\)"
    "staged_new_file||1|^release: refused: the work tree is not clean \(changed and not committed: NOTES\)"
    "deleted||1|^release: refused: the work tree is not clean \(changed and not committed: LICENSE\)"
    "untracked||1|^release: refused: the work tree is not clean \(untracked and not ignored: notes\.txt\)"
    "untracked_in_new_directory||1|^release: refused: the work tree is not clean \(untracked and not ignored: docs/drafts/release\.md\)"
    "tagged_other_version||1|^release: refused: HEAD is tagged v3\.4\.6, but the project's version is 3\.4\.5"
    "tagged_version_and_another||1|^release: refused: HEAD is tagged v3\.5\.0, but the project's version is 3\.4\.5"
)

# The names, sizes, times and contents under a directory: what "untouched" compares.
fingerprint() {
    (cd "$1" && find . -printf '%p %s %T@ %m\n' | sort && find . -type f -exec sha256sum {} + | sort)
}

for entry in "${cases[@]}"; do
    IFS='|' read -r name arguments expected_status expected_output <<<"$entry"
    clone=$work/cases/$name
    git clone --quiet --shared "$base" "$clone" || exit 1
    # The previous release, from a year ago.
    mkdir "$clone/dist"
    echo 'the previous release' >"$clone/dist/corvalen-3.4.4.tar.gz"
    (cd "$clone/dist" && sha256sum corvalen-3.4.4.tar.gz >SHA256SUMS)
    touch -d '1 year ago' "$clone/dist"/* "$clone/dist"
    (cd "$clone" && "$name") || { fail "$name: the case could not be set up" && continue; }
    dist_before=$(fingerprint "$clone/dist")
    tree_before=$(git -C "$clone" status --porcelain=v1 --ignored --untracked-files=all)
    tmp=$work/tmp/$name
    mkdir -p "$tmp"
    rm -f "$work/tripped"

    status=0
    # shellcheck disable=SC2086 # the arguments are empty or one word
    (cd "$clone" && PATH=$tripwires:$PATH TMPDIR=$tmp scripts/release $arguments) \
        >"$work/stdout" 2>"$work/stderr" || status=$?
    output=$(cat "$work/stdout" "$work/stderr" | tr '\n' ' ')

    [[ $status == "$expected_status" ]] || fail "$name: exit status $status, expected $expected_status"
    [[ $output =~ $expected_output ]] || fail "$name: the output '$output' does not match '$expected_output'"
    if [[ $expected_status != 0 ]]; then
        [[ ! -s $work/stdout && $(wc -l <"$work/stderr") == 1 ]] ||
            fail "$name: the refusal is not one line on stderr alone: '$output'"
    fi
    [[ ! -e $work/tripped ]] || fail "$name: it ran $(tr '\n' ';' <"$work/tripped")"
    left=$(find "$tmp" -mindepth 1 -maxdepth 1 -printf '%f ')
    [[ -z $left ]] || fail "$name: it left ${left}in TMPDIR"
    [[ $(fingerprint "$clone/dist") == "$dist_before" ]] || fail "$name: dist/ changed"
    [[ $(git -C "$clone" status --porcelain=v1 --ignored --untracked-files=all) == "$tree_before" ]] ||
        fail "$name: files appeared in the checkout: $(git -C "$clone" status --porcelain --ignored | tr '\n' ' ')"
done

if ((failures > 0)); then
    echo "$failures failures" >&2
    exit 1
fi
echo "all ${#cases[@]} cases passed"
