// Builds the desktop pages' test kit that the test shell embeds beside its fixture pages:
//   npx vite build --config web/build/desktopTestKit.config.ts --mode development
import { fileURLToPath, URL } from 'node:url'
import vue from '@vitejs/plugin-vue'
import { defineConfig } from 'vite'
import { sourceInterfaceStrings } from './sourceInterfaceStrings'

export default defineConfig({
  // The app's texts: the product guide page shows them.
  plugins: [vue(), sourceInterfaceStrings()],
  resolve: { alias: { '@': fileURLToPath(new URL('..', import.meta.url)) } },
  publicDir: false,
  // Library builds keep Vue's process.env checks; a page has no process.
  define: { 'process.env.NODE_ENV': JSON.stringify('production') },
  build: {
    outDir: fileURLToPath(new URL('../../.desktop-build/test-kit', import.meta.url)),
    emptyOutDir: true,
    target: 'es2022',
    minify: false,
    cssCodeSplit: false,
    // One file: the test shell embeds only desktop-kit.js, so the adapter's on-demand modules go inside it.
    rollupOptions: { output: { codeSplitting: false } },
    lib: {
      entry: fileURLToPath(new URL('../desktop/testKit/desktopTestKit.ts', import.meta.url)),
      formats: ['es'],
      fileName: () => 'desktop-kit.js',
    },
  },
})
