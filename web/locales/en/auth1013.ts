export default {
  updates: "What's new",
  steps: 'Sign-up steps',
  email: 'Email',
  verifyLink: 'Verify email',
  account: 'Set up account',
  now: 'Now',
  createTitle: 'Create your Velquora account',
  emailHint: "We'll send a verification email to your inbox.",
}
