"""An emulated machine, for kernels that don't run 32-bit programs.

It has no disk of its own: Debian's kernel boots into this machine's files, of which it may change only the checkout.
"""

import os
import re
import shlex
import shutil
import tempfile
from collections.abc import Sequence
from pathlib import Path

from .process import capture
from .project import BUILD, ROOT, Failure, run_quietly

KERNEL = BUILD / "guest-kernel"
# In the order in which they must be loaded.
MODULES = ("virtio_ring", "virtio", "virtio_pci_modern_dev", "virtio_pci_legacy_dev", "virtio_pci",
           "netfs", "fscache", "9pnet", "9pnet_virtio", "9p")
GUEST_SECONDS = 3600
MAX_PROCESSORS = 6

# The checkout is mounted last, since it may lie under /tmp. The command's output leaves by the second serial port.
INIT = """#!/busybox sh
set -e
/busybox mkdir /bin
/busybox --install -s /bin
for module in {modules}; do insmod /$module.ko; done
share() {{ mkdir -p "$2"; mount -t 9p -o trans=virtio,cache=loose,msize=512000,$3 $1 "$2"; }}
share host /host ro
mount -t proc proc /host/proc
mount -t sysfs sysfs /host/sys
mount -t devtmpfs devtmpfs /host/dev
mkdir /host/dev/shm
for folder in dev/shm run tmp; do mount -t tmpfs -o size=75% tmpfs /host/$folder; done
share checkout /host{checkout} rw
ip link set lo up
chroot /host /usr/bin/env -i -C {checkout} HOME=/tmp LC_ALL=C.UTF-8 PATH=/usr/bin \\
    {command} >/host/dev/ttyS1 2>&1 || true
poweroff -f
"""


def run_in_guest(command: Sequence[str]) -> str:
    """Boots the guest, runs the command in the project's root, and returns what it printed."""
    if not KERNEL.exists():
        _fetch_kernel()
    with tempfile.TemporaryDirectory(dir=BUILD) as name:
        folder = Path(name)
        _make_initramfs(folder, command)
        processors = min(len(os.sched_getaffinity(0)), MAX_PROCESSORS)
        console, problem = capture([
            "qemu-system-x86_64", "-accel", "tcg,thread=multi", "-smp", str(processors), "-m", "4G",
            "-nodefaults", "-display", "none", "-no-reboot", "-nic", "none",
            "-kernel", KERNEL / "vmlinuz", "-initrd", "initramfs",
            "-append", "console=ttyS0 quiet panic=-1 mitigations=off",
            "-serial", "stdio", "-serial", "file:output",
            "-virtfs", _share("host", Path("/")) + ",readonly=on", "-virtfs", _share("checkout", ROOT),
        ], GUEST_SECONDS, cwd=folder)
        output = (folder / "output").read_text(errors="replace") if (folder / "output").exists() else ""
    if problem or not output:
        raise Failure(f"{console}{output}The guest {problem or 'did not run the command'}.")
    return output


def _share(tag: str, folder: Path) -> str:
    return f"local,mount_tag={tag},path={str(folder).replace(',', ',,')},security_model=none,multidevs=remap"


def _fetch_kernel() -> None:
    """Unpacks Debian's kernel without installing it. Package lists of our own are fresh, and need no root."""
    with tempfile.TemporaryDirectory(dir=BUILD) as name:
        folder = Path(name)
        (folder / "lists/partial").mkdir(parents=True)
        options = ["-o", f"Dir::State::Lists={folder}/lists", "-o", f"Dir::Cache={folder}"]
        run_quietly(["apt-get", *options, "update", "--error-on=any"])
        depends = run_quietly(["apt-cache", *options, "depends", "linux-image-amd64"])
        run_quietly(["apt-get", *options, "download", re.search(r"linux-image-\d\S+", depends)[0]], cwd=folder)
        run_quietly(["dpkg-deb", "--extract", *folder.glob("*.deb"), folder / "package"])

        kept = folder / "kept"
        kept.mkdir()
        next(folder.glob("package/boot/vmlinuz-*")).rename(kept / "vmlinuz")
        for module in folder.glob("package/**/*.ko"):
            if module.stem in MODULES:
                module.rename(kept / module.name)
        kept.rename(KERNEL)


def _make_initramfs(folder: Path, command: Sequence[str]) -> None:
    tree = folder / "tree"
    shutil.copytree(KERNEL, tree, ignore=shutil.ignore_patterns("vmlinuz"))
    shutil.copy("/bin/busybox", tree)
    init = tree / "init"
    init.write_text(
        INIT.format(modules=" ".join(MODULES), checkout=shlex.quote(str(ROOT)), command=shlex.join(command)))
    init.chmod(0o755)
    run_quietly(["sh", "-c", "ls | cpio --create --format=newc >../initramfs"], cwd=tree)
