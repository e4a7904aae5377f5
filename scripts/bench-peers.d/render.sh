# Render peer: the ten steps of the benchmarks' ten-operator stack (exposure, brightness-contrast-gamma,
# colour intensity, black and white point, vignette, gradation curve, colour temperature, light and shadow
# curves, colour-fringe smoothing, sepia) as a chain of numpy and OpenCV calls on the preview of the
# 24-megapixel image at the main window's preview size, 1224 x 816. Read with BM_MainWindowRender10Cold
# (the same stack from the changed stack to the view's picture) and BM_Render10/1 of scripts/bench.
peer_need python3-opencv

"$PEER_PYTHON" - "$PEER_IMG16" "$PEER_THREADS" <<'PY'
import sys, time
import cv2
import numpy as np

path, threads = sys.argv[1], int(sys.argv[2])
cv2.setNumThreads(threads)
preview = cv2.resize(cv2.imread(path, cv2.IMREAD_UNCHANGED), (1224, 816), interpolation=cv2.INTER_AREA)
h, w = preview.shape[:2]
ys, xs = np.mgrid[0:h, 0:w].astype(np.float32)
xs = xs / w - 0.5
ys = ys / h - 0.5
ramp = np.linspace(0.0, 1.0, 65536, dtype=np.float32)
curve = (np.clip(ramp * 1.1 - 0.03, 0.0, 1.0) * 65535).astype(np.uint16)
lights = (np.clip(ramp + 0.08 * np.sin(ramp * np.pi), 0.0, 1.0) * 65535).astype(np.uint16)
sepia = np.array([[0.272, 0.534, 0.131], [0.349, 0.686, 0.168], [0.393, 0.769, 0.189]], np.float32)


def chain(img16):
    img = img16.astype(np.float32) * (1.0 / 65535.0)
    img *= 2.0 ** 0.3                                                    # exposure
    img = cv2.pow(np.clip((img - 0.5) * 1.1 + 0.52, 1e-6, 1.0), 0.95)  # brightness, contrast, gamma
    lum = cv2.cvtColor(img, cv2.COLOR_BGR2GRAY)[:, :, None]
    img = lum + (img - lum) * 1.2                                        # colour intensity
    img = np.clip((img - 0.02) * (1.0 / 0.96), 0.0, 1.0)                # black and white point
    img *= (1.0 - 0.6 * (xs * xs + ys * ys) ** 1.5)[:, :, None]         # vignette
    img = curve[(img * 65535.0).astype(np.uint16)].astype(np.float32) * (1.0 / 65535.0)  # gradation
    img *= np.array([0.95, 1.0, 1.07], np.float32)                      # colour temperature
    img = lights[(np.clip(img, 0.0, 1.0) * 65535.0).astype(np.uint16)].astype(np.float32) * (1.0 / 65535.0)
    img = cv2.bilateralFilter(img, 5, 0.1, 3.0)                          # colour fringes
    img = cv2.transform(img, sepia)                                      # sepia
    return (np.clip(img, 0.0, 1.0) * 65535.0).astype(np.uint16)


chain(preview)
best = None
for _ in range(15):
    start = time.perf_counter()
    chain(preview)
    ms = (time.perf_counter() - start) * 1000.0
    best = ms if best is None or ms < best else best
label = "numpy/OpenCV ten-step chain 1224 x 816"
print(f"{label:<40} {best:8.1f} ms")
PY
