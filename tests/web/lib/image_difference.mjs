// How far apart two screenshots are: the mean difference of their pixels' channels (0 to 255),
// worked out by the browser's own image decoder in a tab of its own.
export async function meanDifference(browser, pngA, pngB) {
  const tab = await browser.newPage();
  try {
    return await tab.evaluate(async (a, b) => {
      const pixels = async (base64) => {
        const blob = await (await fetch(`data:image/png;base64,${base64}`)).blob();
        const bitmap = await createImageBitmap(blob);
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        return context.getImageData(0, 0, bitmap.width, bitmap.height);
      };
      const [first, second] = await Promise.all([pixels(a), pixels(b)]);
      if (first.width !== second.width || first.height !== second.height) return 255;
      let sum = 0;
      for (let i = 0; i < first.data.length; i++) sum += Math.abs(first.data[i] - second.data[i]);
      return sum / first.data.length;
    }, pngA.toString('base64'), pngB.toString('base64'));
  } finally {
    await tab.close();
  }
}
