// What the page keeps in IndexedDB, read from outside the game: the browser's file-system copy
// keeps each file as a record whose key is its path and whose `contents` are its bytes.
import fs from 'node:fs';
import path from 'node:path';

// Every kept file of the page's origin: [{path, base64}].
export async function keptFiles(page) {
  return page.evaluate(async () => {
    const settle = (request) => new Promise((resolve, reject) => {
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    const base64 = (bytes) => {
      let text = '';
      const view = new Uint8Array(bytes.buffer, bytes.byteOffset, bytes.byteLength);
      for (let i = 0; i < view.length; i += 0x8000) text += String.fromCharCode(...view.subarray(i, i + 0x8000));
      return btoa(text);
    };
    const files = [];
    for (const {name} of await indexedDB.databases()) {
      const db = await settle(indexedDB.open(name));
      try {
        for (const storeName of db.objectStoreNames) {
          const store = db.transaction(storeName, 'readonly').objectStore(storeName);
          const [keys, values] = await Promise.all([settle(store.getAllKeys()), settle(store.getAll())]);
          keys.forEach((key, i) => {
            const contents = values[i] && values[i].contents;
            if (typeof key === 'string' && ArrayBuffer.isView(contents)) files.push({path: key, base64: base64(contents)});
          });
        }
      } finally {
        db.close();
      }
    }
    return files;
  });
}

// Writes every kept file into `folder` under its own name (the data folder's files have names of
// their own); resolves to their paths in the page.
export async function copyKeptFiles(page, folder) {
  fs.mkdirSync(folder, {recursive: true});
  const copied = [];
  for (const file of await keptFiles(page)) {
    fs.writeFileSync(path.join(folder, path.posix.basename(file.path)), Buffer.from(file.base64, 'base64'));
    copied.push(file.path);
  }
  return copied;
}
