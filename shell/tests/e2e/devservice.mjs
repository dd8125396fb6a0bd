// Starts the loopback development service for a shell end-to-end test, in its own process group.
import { spawn } from 'node:child_process'
import { fileURLToPath } from 'node:url'

import { waitFor } from './harness.mjs'

const root = fileURLToPath(new URL('../../..', import.meta.url))
export const SERVICE = 'http://127.0.0.1:3000'

export function startDevService(env = {}) {
  const child = spawn(`${root}/node_modules/.bin/tsx`, ['devservice/src/server.ts'], {
    cwd: root, env: { ...process.env, PORT: '3000', ...env }, stdio: ['ignore', 'pipe', 'pipe'], detached: true,
  })
  let log = ''
  child.stdout.on('data', (d) => (log += d))
  child.stderr.on('data', (d) => (log += d))
  return {
    ready: () => waitFor(`the development service (${log.trim() || 'no output'})`,
      () => fetch(`${SERVICE}/__dev/requests`).then((r) => r.ok, () => false), 20000),
    stop: () => { try { process.kill(-child.pid, 'SIGTERM') } catch {} },
  }
}
