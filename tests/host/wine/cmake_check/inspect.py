#!/usr/bin/env python3
"""Checks the build and install trees of the Windows check project (run.sh runs it).

    inspect.py --source <repository> --build <build dir> --prefix <install prefix>

Prints one line per check and exits non-zero if any fails:
- the build tree has the program, the application DLL and the plugin in one folder, bin/;
- the install tree holds exactly bin/corvel_pms.exe, bin/corvel_app.dll, the plugin
  bin/corvel_print.dll and bin/corvel_pms.conf (a copy of config/corvel_pms.conf);
- the installed program is a 64-bit GUI-subsystem PE that imports corvel_app.dll;
- its resources are those of src/host/windows: the manifest byte for byte, icon group 101
  made of the images of app_icon.ico, and the version numbers and strings of corvel_pms.rc;
- the resource object is rebuilt when the icon or the manifest changes;
- the Win32 layer and the program are compiled with the layer's Windows definitions;
- the Qt deployment step, run against the stand-ins of qt_stand_in.cmake, called Qt's
  script and then windeployqt with the QML sources, Qt's deployment folders, the program
  and its DLLs, after all were installed.
"""

import argparse
import json
import re
import shlex
import struct
import subprocess
import sys
from pathlib import Path

RT_ICON = 3
RT_GROUP_ICON = 14
RT_VERSION = 16
RT_MANIFEST = 24
IMAGE_SUBSYSTEM_WINDOWS_GUI = 2
IMAGE_FILE_MACHINE_AMD64 = 0x8664
PE32_PLUS = 0x20B

results = []


def check(ok, name, detail=""):
    results.append(bool(ok))
    print(f"{'ok  ' if ok else 'FAIL'} {name}{': ' + detail if detail else ''}")


class PeImage:
    """The parts of a PE32+ file that the checks read: headers, imports, resources."""

    def __init__(self, data):
        self.data = data
        if data[:2] != b"MZ":
            raise ValueError("no MZ header")
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("no PE signature")
        self.machine, sections, _, _, _, optional_size, _ = struct.unpack_from("<HHIIIHH", data, pe + 4)
        optional = pe + 24
        self.magic = struct.unpack_from("<H", data, optional)[0]
        if self.magic != PE32_PLUS:
            raise ValueError(f"optional header magic {self.magic:#x}, not PE32+")
        self.subsystem = struct.unpack_from("<H", data, optional + 68)[0]
        directory_count = struct.unpack_from("<I", data, optional + 108)[0]
        self.directories = [struct.unpack_from("<II", data, optional + 112 + 8 * i) for i in range(directory_count)]
        self.sections = []
        table = optional + optional_size
        for i in range(sections):
            name, virtual_size, rva, raw_size, raw_offset = struct.unpack_from("<8sIIII", data, table + 40 * i)
            self.sections.append((rva, max(virtual_size, raw_size), raw_offset))

    def offset(self, rva):
        for start, size, raw in self.sections:
            if start <= rva < start + size:
                return raw + rva - start
        raise ValueError(f"RVA {rva:#x} is in no section")

    def c_string(self, rva):
        at = self.offset(rva)
        return self.data[at:self.data.index(b"\0", at)].decode("ascii", "replace")

    def imported_dlls(self):
        rva, size = self.directories[1]
        names = []
        if not rva:
            return names
        at = self.offset(rva)
        while True:
            lookup, _, _, name_rva, thunks = struct.unpack_from("<IIIII", self.data, at)
            if not (lookup or name_rva or thunks):
                return names
            names.append(self.c_string(name_rva))
            at += 20

    def resources(self):
        """{(type, id): bytes} for resources named by number, first language of each."""
        rva, _ = self.directories[2]
        found = {}
        if not rva:
            return found
        base = self.offset(rva)

        def entries(at):
            named, numbered = struct.unpack_from("<HH", self.data, base + at + 12)
            for i in range(named + numbered):
                key, target = struct.unpack_from("<II", self.data, base + at + 16 + 8 * i)
                yield key, target

        for type_key, type_target in entries(0):
            if type_key & 0x80000000 or not type_target & 0x80000000:
                continue
            for id_key, id_target in entries(type_target & 0x7FFFFFFF):
                if id_key & 0x80000000 or not id_target & 0x80000000:
                    continue
                for _, language_target in entries(id_target & 0x7FFFFFFF):
                    data_rva, data_size = struct.unpack_from("<II", self.data, base + language_target)
                    at = self.offset(data_rva)
                    found[(type_key, id_key)] = self.data[at:at + data_size]
                    break
        return found


def ico_images(data):
    """(width, height, planes, bit count, image bytes) of each image of an .ico file."""
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if reserved != 0 or kind != 1:
        raise ValueError("not an icon file")
    images = []
    for i in range(count):
        width, height, _, _, planes, bits, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        images.append((width, height, planes, bits, data[offset:offset + size]))
    return images


def group_icon_entries(data):
    """(width, height, planes, bit count, size, icon id) of each entry of a RT_GROUP_ICON."""
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if reserved != 0 or kind != 1:
        raise ValueError("not an icon group")
    entries = []
    for i in range(count):
        width, height, _, _, planes, bits, size, icon_id = struct.unpack_from("<BBBBHHIH", data, 6 + 14 * i)
        entries.append((width, height, planes, bits, size, icon_id))
    return entries


def check_trees(build, prefix, source):
    built = ("corvel_pms.exe", "corvel_app.dll", "corvel_print.dll")
    check(all((build / "bin" / name).is_file() for name in built),
          "build tree: " + ", ".join(built) + " side by side in bin/")
    installed = sorted(str(p.relative_to(prefix)) for p in prefix.rglob("*") if p.is_file())
    expected = ["bin/corvel_app.dll", "bin/corvel_pms.conf", "bin/corvel_pms.exe", "bin/corvel_print.dll"]
    check(installed == expected, "install tree holds exactly " + ", ".join(expected), " ".join(installed))
    conf = prefix / "bin" / "corvel_pms.conf"
    check(conf.is_file() and conf.read_bytes() == (source / "config" / "corvel_pms.conf").read_bytes(),
          "installed corvel_pms.conf is config/corvel_pms.conf")


def check_program(program, source):
    windows = source / "src" / "host" / "windows"
    try:
        image = PeImage(program.read_bytes())
    except (OSError, ValueError, struct.error) as error:
        check(False, "installed program is a PE32+ file", str(error))
        return
    check(image.machine == IMAGE_FILE_MACHINE_AMD64, "x86-64 program", f"machine {image.machine:#x}")
    check(image.subsystem == IMAGE_SUBSYSTEM_WINDOWS_GUI, "GUI subsystem (2)", f"subsystem {image.subsystem}")
    imports = [name.lower() for name in image.imported_dlls()]
    check("corvel_app.dll" in imports, "imports corvel_app.dll", " ".join(imports))

    resources = image.resources()
    manifest = resources.get((RT_MANIFEST, 1))
    check(manifest == (windows / "corvel_pms.manifest").read_bytes(), "manifest 1 is corvel_pms.manifest")

    rc = (windows / "corvel_pms.rc").read_text()
    icon_id = int(re.search(r"#define\s+IDI_APP_ICON\s+(\d+)", (windows / "resource.h").read_text()).group(1))
    group = resources.get((RT_GROUP_ICON, icon_id))
    if group is None:
        check(False, f"icon group {icon_id} present")
    else:
        images = ico_images((windows / "app_icon.ico").read_bytes())
        entries = group_icon_entries(group)
        same = len(entries) == len(images)
        for (width, height, planes, bits, size, icon), (i_width, i_height, i_planes, i_bits, i_data) in zip(
                entries, images):
            same = same and (width, height, planes, bits, size) == (i_width, i_height, i_planes, i_bits, len(i_data))
            same = same and resources.get((RT_ICON, icon)) == i_data
        sizes = " ".join(str(e[0] or 256) for e in entries)
        check(same, f"icon group {icon_id} holds the images of app_icon.ico", f"sizes {sizes}")

    version = resources.get((RT_VERSION, 1))
    if version is None:
        check(False, "version resource present")
        return
    signature = version.find(struct.pack("<I", 0xFEEF04BD))
    numbers = struct.unpack_from("<IIII", version, signature + 8) if signature >= 0 else None

    def rc_version(keyword):
        parts = [int(n) for n in re.search(keyword + r"\s+(\d+),(\d+),(\d+),(\d+)", rc).groups()]
        return (parts[0] << 16 | parts[1], parts[2] << 16 | parts[3])

    check(numbers is not None and numbers[0:2] == rc_version("FILEVERSION")
          and numbers[2:4] == rc_version("PRODUCTVERSION"), "version numbers as in corvel_pms.rc")
    strings = re.findall(r'VALUE\s+"([^"]+)",\s+"([^"]*)"', rc)
    missing = [key for key, value in strings
               if (key + "\0").encode("utf-16-le") not in version or (value + "\0").encode("utf-16-le") not in version]
    check(strings and not missing, f"version strings as in corvel_pms.rc ({len(strings)})", " ".join(missing))


def check_rebuild_inputs(build, source):
    windows = source / "src" / "host" / "windows"
    targets = subprocess.run(["ninja", "-C", str(build), "-t", "targets", "all"], check=True,
                             capture_output=True, text=True).stdout
    objects = [line.split(":")[0] for line in targets.splitlines() if re.search(r"corvel_pms\.rc\.\w+:", line)]
    if len(objects) != 1:
        check(False, "one resource object in the build", " ".join(objects))
        return
    query = subprocess.run(["ninja", "-C", str(build), "-t", "query", objects[0]], check=True,
                           capture_output=True, text=True).stdout
    implicit = {line.strip()[2:] for line in query.splitlines() if line.strip().startswith("| ")}
    wanted = {str(windows / "app_icon.ico"), str(windows / "corvel_pms.manifest")}
    check(wanted <= implicit, "resources rebuilt when the icon or the manifest changes", " ".join(sorted(implicit)))


def check_definitions(build):
    """The Windows definitions reach the layer and, through it, the program: MinGW's own
    defaults are the same values, so the binaries alone would not show them missing."""
    wanted = ["-D_WIN32_WINNT=0x0A00", "-DWINVER=0x0A00", "-DUNICODE", "-D_UNICODE", "-DNOMINMAX"]
    commands = json.loads((build / "compile_commands.json").read_text())
    for source in ("win32_platform.cpp", "probe_main.cpp"):
        arguments = [shlex.split(c["command"]) for c in commands if Path(c["file"]).name == source]
        missing = [d for d in wanted if not arguments or d not in arguments[0]]
        check(len(arguments) == 1 and not missing, f"{source} compiled with the Windows definitions",
              " ".join(missing))


def check_deploy_log(log, prefix, source):
    """What the stand-ins of Qt's deployment support were asked to do, in order."""
    lines = log.read_text().splitlines() if log.is_file() else []
    program = f"{prefix}/bin/corvel_pms.exe"
    library = f"{prefix}/bin/corvel_app.dll"
    plugin = f"{prefix}/bin/corvel_print.dll"
    check(lines[:1] == [f"qt-script present {program}"],
          "Qt's deployment script ran once the program was in bin/", " | ".join(lines[:1]))
    windeployqt = (f"windeployqt --force --qmldir {source}/src/qml --dir {prefix} --libdir {prefix}/bin"
                   f" --plugindir {prefix}/plugins --qml-deploy-dir {prefix}/qml {program} {library} {plugin}")
    check(lines[1:2] == [windeployqt],
          "windeployqt given the QML sources, Qt's deployment folders, the program, corvel_app.dll"
          " and corvel_print.dll (whose print support it then deploys)",
          " | ".join(lines[1:2]))
    check(lines[2:] == [f"present {program}", f"present {library}", f"present {plugin}"],
          "program and both DLLs installed before windeployqt ran", " | ".join(lines[2:]))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", type=Path, required=True)
    parser.add_argument("--build", type=Path, required=True)
    parser.add_argument("--prefix", type=Path, required=True)
    args = parser.parse_args()
    source = args.source.resolve()
    check_trees(args.build, args.prefix, source)
    check_program(args.prefix / "bin" / "corvel_pms.exe", source)
    check_rebuild_inputs(args.build, source)
    check_definitions(args.build)
    check_deploy_log(args.build / "deploy.log", args.prefix, source)
    failed = results.count(False)
    print(f"{len(results) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
