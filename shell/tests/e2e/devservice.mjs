// Starts the loopback development service for a shell end-to-end test, in its own process group.
import { spawn } from 'node:child_process'
import { fileURLToPath } from 'node:url'

import { sleep, waitFor } from './harness.mjs'

const root = fileURLToPath(new URL('../../..', import.meta.url))
export const SERVICE = 'http://127.0.0.1:3000'

export function startDevService(env = {}) {
  const child = spawn(`${root}/node_modules/.bin/tsx`, ['devservice/src/server.ts'], {
    cwd: root, env: { ...process.env, PORT: '3000', ...env }, stdio: ['ignore', 'pipe', 'pipe'], detached: true,
  })
  let log = ''
  child.stdout.on('data', (d) => (log += d))
  child.stderr.on('data', (d) => (log += d))
  const exited = new Promise((resolve) => child.once('exit', resolve))
  const gone = () => child.exitCode !== null || child.signalCode !== null
  return {
    // A service that exited (the port still held by an earlier one) must not pass for the one answering.
    ready: () => waitFor(`the development service (${log.trim() || 'no output'})`, async () => {
      if (gone()) throw new Error(`the development service exited: ${log.trim() || 'no output'}`)
      return fetch(`${SERVICE}/__dev/requests`).then((r) => r.ok, () => false)
    }, 20000),
    // Resolves once the service is gone, so the next test's service can take the port.
    async stop() {
      if (gone()) return
      try { process.kill(-child.pid, 'SIGTERM') } catch { return }
      await Promise.race([exited, sleep(5000)])
      if (!gone()) try { process.kill(-child.pid, 'SIGKILL') } catch {}
    },
  }
}
