// Starts the development service as a child process for a benchmark and signs in the demo account.
import { type ChildProcess, spawn } from 'node:child_process'
import { fileURLToPath } from 'node:url'

const root = fileURLToPath(new URL('..', import.meta.url))
const DEMO_EMAIL = 'demo@velquora.test'
const DEMO_PASSWORD = 'velquora-demo'

export interface DevService {
  api: string
  /** The development service's own test controls, beside `/api`. */
  controls: string
  stop: () => Promise<void>
}

function waitForListening(child: ChildProcess): Promise<void> {
  return new Promise((resolve, reject) => {
    let output = ''
    const timer = setTimeout(() => reject(new Error(`development service did not start:\n${output}`)), 20_000)
    const watch = (chunk: Buffer) => {
      output += chunk.toString()
      if (output.includes('development service on')) {
        clearTimeout(timer)
        resolve()
      }
    }
    child.stdout!.on('data', watch)
    child.stderr!.on('data', watch)
    child.once('exit', (code) => {
      clearTimeout(timer)
      reject(new Error(`development service exited with ${code}:\n${output}`))
    })
  })
}

export async function startDevService(port: number): Promise<DevService> {
  const child = spawn(process.execPath, ['--import', 'tsx', 'devservice/src/server.ts'], {
    cwd: root,
    env: {
      ...process.env,
      PORT: String(port),
      VELQUORA_DEMO_PASSWORD: DEMO_PASSWORD,
      VELQUORA_DEV_CAPTCHA: 'fixed',
    },
    stdio: ['ignore', 'pipe', 'pipe'],
  })
  await waitForListening(child)
  const stop = () =>
    new Promise<void>((resolve) => {
      if (child.exitCode !== null) return resolve()
      child.once('exit', () => resolve())
      child.kill('SIGTERM')
    })
  return { api: `http://127.0.0.1:${port}/api`, controls: `http://127.0.0.1:${port}/__dev`, stop }
}

async function envelope<T>(response: Response): Promise<T> {
  const body = (await response.json()) as { success?: boolean; data?: T; message?: string }
  if (!response.ok || body.success !== true) throw new Error(`${response.url}: ${response.status} ${body.message ?? ''}`)
  return body.data as T
}

export async function postJson<T>(url: string, body: unknown, token?: string): Promise<T> {
  const headers: Record<string, string> = { 'Content-Type': 'application/json' }
  if (token) headers.Authorization = `Bearer ${token}`
  return envelope<T>(await fetch(url, { method: 'POST', headers, body: JSON.stringify(body) }))
}

/** The demo account's session token; the service runs with the fixed captcha, whose answer is 7. */
export async function signInDemo(api: string): Promise<string> {
  const { captchaId } = await envelope<{ captchaId: string }>(await fetch(`${api}/captcha/generate`))
  const { token } = await postJson<{ token: string }>(`${api}/auth/login`, {
    email: DEMO_EMAIL,
    password: DEMO_PASSWORD,
    captchaId,
    captchaAnswer: '7',
  })
  return token
}
