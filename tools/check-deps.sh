#!/usr/bin/env bash
# Checks that tools/install-deps.sh installs everything a build used from the system, so the
# README's commands work on a fresh Debian 12 machine and not only where a package happened to be
# installed already.
#
#   tools/check-deps.sh [--list FILE] [-v] [BUILD_DIR...]      (default: build/dev-asan)
#
# Every file a finished build read from the system (the CMake files the configure step loaded,
# the headers in the compilers' dependency records, the libraries and start files the linker took,
# the shared libraries the programs load, the tools that ran) is mapped to its Debian package with
# dpkg -S. A package that is neither listed in the package list (tools/install-deps.sh, or FILE /
# $SKYLEDGER_DEPS_LIST) nor pulled in by the Depends or Pre-Depends of a listed package (recursively;
# Recommends and Suggests do not count, as install-deps.sh installs without them) is named and the
# check fails. Files no package owns (e.g. under /usr/local) fail it as well.
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 - "$@" <<'PYTHON'
import argparse
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

ROOT = os.getcwd()

parser = argparse.ArgumentParser(prog="tools/check-deps.sh")
parser.add_argument("builds", nargs="*", default=["build/dev-asan"], metavar="BUILD_DIR")
parser.add_argument("--list", default=os.environ.get("SKYLEDGER_DEPS_LIST", "tools/install-deps.sh"),
                    help="the shell script whose packages=( ... ) array lists the packages")
parser.add_argument("-v", "--verbose", action="store_true", help="print every package and a file read from it")
args = parser.parse_args()


def fail(message):
    print(f"check-deps: {message}", file=sys.stderr)
    sys.exit(1)


def run(command, cwd=None, check=True):
    result = subprocess.run(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if check and result.returncode != 0:
        fail(f"{' '.join(command)} failed: {result.stderr.strip()}")
    return result


# --- the package list -------------------------------------------------------------------------

def listed_packages(path):
    try:
        text = open(path, encoding="utf-8").read()
    except OSError as e:
        fail(f"cannot read the package list {path}: {e.strerror}")
    # Comments first: they may hold parentheses.
    code = "\n".join(re.sub(r"(^|\s)#.*", "", line) for line in text.splitlines())
    match = re.search(r"^\s*packages=\((.*?)\)", code, re.S | re.M)
    if not match:
        fail(f"{path} holds no packages=( ... ) array")
    return match.group(1).split()


# --- what the build read ----------------------------------------------------------------------

def outside(path, build):
    """An absolute path that belongs to neither the source tree nor the build folder."""
    if not path.startswith("/"):
        return False
    path = os.path.normpath(path)
    return not (path.startswith(ROOT + "/") or path.startswith(build + "/"))


def cmake_files(build):
    # The manifest that re-runs CMake lists every file the configure step read, the package
    # configurations and the modules they loaded included.
    out = run(["ninja", "-C", build, "-t", "query", "build.ninja"]).stdout
    files = set()
    for line in out.splitlines():
        token = line.strip().lstrip("|").strip()
        if outside(token, build) and os.path.isfile(token):
            files.add(os.path.normpath(token))
    return files


def header_files(build):
    out = run(["ninja", "-C", build, "-t", "deps"]).stdout
    files = set()
    for line in out.splitlines():
        if line.startswith("    "):
            token = line.strip()
            if outside(token, build):
                files.add(os.path.normpath(token))
    return files


def link_commands(build):
    # Static libraries too: their commands name the archiver that ran.
    rules = [r for r in run(["ninja", "-C", build, "-t", "rules"]).stdout.split()
             if re.match(r"CXX_(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY|STATIC_LIBRARY)_LINKER__", r)]
    if not rules:
        return []
    return json.loads(run(["ninja", "-C", build, "-t", "compdb"] + rules).stdout)


def trivial_objects(compiler, tmp, cache={}):
    """Objects to link alone: one with a main, one with only the fuzz entry point for links whose
    runtime brings its own main."""
    if compiler not in cache:
        objects = []
        for with_main in (True, False):
            source = os.path.join(tmp, "main.cpp")
            with open(source, "w") as f:
                f.write('extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n')
                if with_main:
                    f.write("int main() { return 0; }\n")
            obj = os.path.join(tmp, f"trivial{len(cache)}-{int(with_main)}.o")
            if run([compiler, "-c", source, "-o", obj], check=False).returncode == 0:
                objects.append(obj)
        cache[compiler] = objects
    return cache[compiler]


def linked_files(build, tmp):
    """Files the linker took from the system: the same link line without the project's own
    objects and archives, linked with a trivial main under --trace, which lists every input the
    linker opened (start files, the compiler's runtime and -l libraries resolved). Also the
    programs the link steps ran and the programs they wrote."""
    files, programs, outputs, seen = set(), set(), [], set()
    for entry in link_commands(build):
        for part in entry["command"].split("&&"):
            words = shlex.split(part)
            if words and words[0].startswith("/"):
                programs.add(words[0])
            if "-o" not in words or not words[0].startswith("/"):
                continue
            compiler, kept, i = words[0], [], 1
            while i < len(words):
                w = words[i]
                if w == "-o":
                    outputs.append(os.path.join(build, words[i + 1]))
                    i += 2
                    continue
                if w in ("-L", "-l", "-Xlinker"):
                    kept += [w, words[i + 1]]
                    i += 2
                    continue
                if w.startswith("-"):
                    kept.append(w)
                elif outside(w, build):
                    kept.append(w)
                i += 1
            signature = (compiler, tuple(kept))
            if signature in seen:
                continue
            seen.add(signature)
            result = None
            for obj in trivial_objects(compiler, tmp):
                # The object first, as in the real link, so no archive's main is taken instead.
                result = run([compiler, obj] + kept + ["-Wl,--trace", "-o", os.path.join(tmp, "a.out")],
                             check=False)
                if result.returncode == 0:
                    break
            if result is None or result.returncode != 0:
                print(f"check-deps: warning: could not trace the link of {entry['output']}; "
                      "taking its library paths only", file=sys.stderr)
                files.update(os.path.normpath(w) for w in kept if w.startswith("/") and os.path.isfile(w))
                continue
            for line in result.stdout.splitlines():
                m = re.match(r"^-l\S+ \((.*)\)$", line)
                token = m.group(1) if m else line.strip()
                if outside(token, build) and not token.startswith(tmp + "/") and os.path.isfile(token):
                    files.add(os.path.normpath(token))
    return files, programs, outputs


def loaded_libraries(outputs):
    files = set()
    for program in outputs:
        if not os.path.isfile(program):
            continue
        result = run(["ldd", program], check=False)
        for line in result.stdout.splitlines():
            m = re.search(r"(?:=> )?(/\S+) \(0x", line)
            if m:
                files.add(os.path.normpath(m.group(1)))
    return files


def cache_programs(build):
    programs = set()
    # Tools CMake found but the build never runs (CMAKE_LINKER, CMAKE_OBJDUMP, ...) do not count;
    # the archiver and the linking compiler come from the link commands.
    keys = {"CMAKE_CXX_COMPILER", "CMAKE_C_COMPILER", "CMAKE_MAKE_PROGRAM", "CMAKE_COMMAND", "PKG_CONFIG_EXECUTABLE"}
    try:
        for line in open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8", errors="replace"):
            m = re.match(r"^([A-Za-z0-9_]+):[A-Z]+=(/.*)$", line.rstrip("\n"))
            if m and m.group(1) in keys:
                programs.add(m.group(2))
    except OSError:
        fail(f"{build} is no configured build folder (no CMakeCache.txt)")
    for dirpath, _, names in os.walk(build):
        if "AutogenInfo.json" in names:
            info = json.load(open(os.path.join(dirpath, "AutogenInfo.json")))
            programs.update(v for k, v in info.items() if k.endswith("_EXECUTABLE") and isinstance(v, str) and v)
    return programs


# --- files to packages ------------------------------------------------------------------------

def merged_usr_twin(path):
    # Debian 12 has merged /usr: a file registered as /lib/x is reached as /usr/lib/x and back.
    for a, b in (("/usr/lib/", "/lib/"), ("/usr/lib64/", "/lib64/"), ("/usr/bin/", "/bin/"), ("/usr/sbin/", "/sbin/")):
        if path.startswith(a):
            return b + path[len(a):]
        if path.startswith(b):
            return a + path[len(b):]
    return None


def owners(paths):
    """dpkg -S once for every name a path may be registered under: the path itself, its twin
    under merged /usr, the file it finally points to and that file's twin."""
    candidates = {}
    for path in paths:
        names = [path, merged_usr_twin(path)]
        real = os.path.realpath(path)
        if real != path:
            names += [real, merged_usr_twin(real)]
        candidates[path] = [n for n in names if n]
    lookup = sorted({n for names in candidates.values() for n in names})
    owner = {}
    for start in range(0, len(lookup), 2000):
        out = run(["dpkg-query", "-S"] + lookup[start:start + 2000], check=False).stdout
        for line in out.splitlines():
            if line.startswith("diversion by") or ": " not in line:
                continue
            packages, path = line.split(": ", 1)
            owner.setdefault(path, set()).update(p.strip().split(":")[0] for p in packages.split(","))
    result = {}
    for path, names in candidates.items():
        found = set()
        # The path as the build named it (a development symlink) and the file behind it.
        for pair in (names[:2], names[2:]):
            for n in pair:
                if n in owner:
                    found |= owner[n]
                    break
        result[path] = found
    return result


# --- the Depends closure of the listed packages -----------------------------------------------

def installed_packages():
    fmt = "${Package}\t${db:Status-Abbrev}\t${Essential}\t${Provides}\t${Pre-Depends}\t${Depends}\t${Recommends}\n"
    out = run(["dpkg-query", "-W", "-f", fmt]).stdout
    depends, provides, recommends, essential = {}, {}, {}, set()
    for line in out.splitlines():
        fields = line.split("\t")
        if len(fields) < 7 or not fields[1].startswith("ii"):
            continue
        name = fields[0]
        depends.setdefault(name, []).append(fields[4] + "," + fields[5])
        recommends.setdefault(name, []).append(fields[6])
        if fields[2] == "yes":
            essential.add(name)
        for virtual in names_in(fields[3]):
            provides.setdefault(virtual, set()).add(name)
    return depends, provides, recommends, essential


def names_in(field):
    """Package names of a relation field; alternatives all count (any installed one may be the
    one that satisfied it), version constraints and architecture qualifiers are dropped."""
    names = []
    for group in field.split(","):
        for alternative in group.split("|"):
            alternative = re.sub(r"\(.*?\)|\[.*?\]|<.*?>", "", alternative).strip()
            if alternative:
                names.append(alternative.split(":")[0])
    return names


def closure(roots, depends, provides):
    def resolve(name):
        found = set(provides.get(name, ()))
        if name in depends:
            found.add(name)
        return found

    seen, todo = set(), []
    for name in roots:
        todo += resolve(name)
    while todo:
        name = todo.pop()
        if name in seen:
            continue
        seen.add(name)
        for field in depends.get(name, ()):
            for dep in names_in(field):
                todo += resolve(dep) - seen
    return seen


# --- main ---------------------------------------------------------------------------------------

listed = listed_packages(args.list)
depends, provides, recommends, essential = installed_packages()
not_installed = [p for p in listed if p not in depends and p not in provides]
if not_installed:
    fail(f"listed in {args.list} but not installed: {' '.join(not_installed)} (run tools/install-deps.sh)")
allowed = closure(listed, depends, provides) | closure(sorted(essential), depends, provides)

read = {}  # file -> how the build used it
with tempfile.TemporaryDirectory(prefix="check-deps-") as tmp:
    for build in args.builds:
        build = os.path.abspath(build)
        if not os.path.isfile(os.path.join(build, "build.ninja")):
            fail(f"{build} is no Ninja build folder; build it first")
        for path in cmake_files(build):
            read.setdefault(path, "CMake file")
        for path in header_files(build):
            read.setdefault(path, "compiler dependency file")
        libraries, link_programs, outputs = linked_files(build, tmp)
        for path in libraries:
            read.setdefault(path, "linked")
        for path in loaded_libraries(outputs):
            read.setdefault(path, "loaded at run time")
        for program in cache_programs(build) | link_programs:
            if os.path.isfile(program) and outside(program, build):
                read.setdefault(os.path.normpath(program), "program")

owned = owners(sorted(read))
by_package, unowned = {}, []
for path in sorted(read):
    if not owned[path]:
        unowned.append(path)
    for package in owned[path]:
        by_package.setdefault(package, []).append(path)

missing = sorted(p for p in by_package if p not in allowed)
if args.verbose:
    for package in sorted(by_package):
        files = by_package[package]
        print(f"{package:32} {'ok     ' if package in allowed else 'MISSING'} {len(files):5} files, e.g. "
              f"{files[0]} ({read[files[0]]})")

for package in missing:
    files = by_package[package]
    why = [r for r in sorted(allowed) if package in names_in(",".join(recommends.get(r, [])))]
    hint = f"; only recommended by {', '.join(why)}" if why else ""
    more = f" and {len(files) - 1} more" if len(files) > 1 else ""
    print(f"check-deps: {package} is used by the build but {args.list} does not install it{hint}: "
          f"{files[0]} ({read[files[0]]}){more}", file=sys.stderr)
for path in unowned:
    print(f"check-deps: {path} ({read[path]}) belongs to no Debian package", file=sys.stderr)
if missing or unowned:
    sys.exit(1)
print(f"check-deps: {len(read)} system files from {len(by_package)} packages, "
      f"all installed by {args.list} or pulled in by its packages' Depends.")
PYTHON
