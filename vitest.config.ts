import { fileURLToPath, URL } from 'node:url'
import { defineConfig } from 'vitest/config'
import vue from '@vitejs/plugin-vue'
import { sourceInterfaceStrings } from './web/build/sourceInterfaceStrings'

export default defineConfig({
  plugins: [vue(), sourceInterfaceStrings()],
  resolve: {
    alias: { '@': fileURLToPath(new URL('./web', import.meta.url)) },
  },
  test: {
    include: ['web/**/*.test.ts', 'devservice/**/*.test.ts', 'bench/**/*.test.ts'],
    environment: 'node',
    restoreMocks: true,
    // No test waits on the clock (fake timers and promises do that); the budget is for compiling
    // and warming up modules, which a machine running other suites beside this one slows severalfold.
    testTimeout: 20_000,
    hookTimeout: 30_000,
    unstubGlobals: true,
  },
})
